/*
 * Unit tests of `TaggedValue`'s arithmetic, comparison and copying, built from three local
 * shorthands for 16-bit, 32-bit and single values. They check that an empty value acts as 16-bit
 * zero, that 16-bit results stay 16-bit while a 32-bit operand widens the result, that overflow,
 * zero divisors and singles in integer arithmetic throw `ArithmeticError`, that `==` and ordering
 * compare exact numbers across kinds, and that `sameAs` also requires the same kind.
 */
#include "tagged_value.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zuk {

namespace {

using Kind = TaggedValue::Kind;

TaggedValue i16(std::int16_t value) { return TaggedValue::int16(value); }
TaggedValue i32(std::int32_t value) { return TaggedValue::int32(value); }
TaggedValue single(float value) { return TaggedValue::single(value); }

TEST(TaggedValue, EmptyCountsAsSixteenBitZeroInArithmetic) {
  const TaggedValue empty;
  EXPECT_TRUE((empty + i16(23)).sameAs(i16(23)));
  EXPECT_TRUE((empty - i16(1)).sameAs(i16(-1)));
  EXPECT_TRUE((empty * i16(24)).sameAs(i16(0)));
  // Empty as the left operand is zero: 0 % 24 = 0; as the divisor it throws instead.
  EXPECT_TRUE((empty % i16(24)).sameAs(i16(0)));
  EXPECT_TRUE((empty + empty).sameAs(i16(0)));
}

TEST(TaggedValue, SixteenBitArithmeticStaysSixteenBit) {
  struct Case {
    TaggedValue result;
    std::int16_t expected;
  };
  // Each case is a chain of wrap-around steps modulo 24, e.g. (23 + 1) % 24 = 0 and 47 % 24 = 23,
  // and must come out as a 16-bit value.
  const Case cases[] = {
      {(i16(22) + i16(1)) % i16(24), 23},
      {(i16(23) + i16(1)) % i16(24), 0},
      {(i16(0) + i16(23)) % i16(24), 23},
      {(((i16(5) + i16(23)) + i16(1)) + i16(0)) % i16(24), 5},
      {(((i16(5) + i16(1)) - i16(0)) - i16(1)) % i16(24), 5},
      {(i16(1) + i16(1)) % i16(2), 0},
      {i16(47) % i16(24), 23},
      {i16(0) * i16(24), 0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.result.sameAs(i16(c.expected))) << "expected " << c.expected;
  }
}

TEST(TaggedValue, ThirtyTwoBitOperandWidensTheResult) {
  EXPECT_TRUE((i32(1000000) + i32(1)).sameAs(i32(1000001)));
  EXPECT_TRUE((i32(5) + i16(1)).sameAs(i32(6)));
  // Even a zero 32-bit operand makes the sum 32-bit, not the 16-bit zero that empty alone gives.
  EXPECT_TRUE((TaggedValue() + i32(0)).sameAs(i32(0)));
}

TEST(TaggedValue, UnsupportedOperationsThrowInsteadOfWrapping) {
  EXPECT_THROW(i16(32767) + i16(1), ArithmeticError);
  EXPECT_THROW(i16(-32768) - i16(1), ArithmeticError);
  // 300 * 300 = 90000 exceeds the 16-bit maximum of 32767, so no silent wrap is allowed.
  EXPECT_THROW(i16(300) * i16(300), ArithmeticError);
  EXPECT_THROW(i32(2147483647) + i32(1), ArithmeticError);
  EXPECT_THROW(i16(5) % i16(0), ArithmeticError);
  // An empty divisor counts as zero and fails like `i16(0)`.
  EXPECT_THROW(i16(5) % TaggedValue(), ArithmeticError);
  EXPECT_THROW(single(1.5F) + i16(1), ArithmeticError);
  EXPECT_THROW(i16(7) % single(2.0F), ArithmeticError);
  // Only integer kinds and empty convert; empty converts to 0.
  EXPECT_THROW(single(1.0F).toInt32(), ArithmeticError);
}

TEST(TaggedValue, ComparesByExactValueAcrossKinds) {
  EXPECT_TRUE(TaggedValue() == i16(0));
  EXPECT_TRUE(TaggedValue() == single(0.0F));
  EXPECT_TRUE(i16(1) == i32(1));
  EXPECT_TRUE(single(5.0F) == i16(5));
  EXPECT_FALSE(single(5.5F) == i16(5));
  EXPECT_TRUE(single(5.5F) != i16(5));
  EXPECT_TRUE(i32(1234) > single(1233.5F));
  EXPECT_FALSE(i32(1234) > single(1234.5F));
  EXPECT_TRUE(single(0.0F) >= TaggedValue());
  EXPECT_FALSE(single(-0.5F) >= TaggedValue());
  // 16777217 is not a single-precision number: the comparison must not
  // round the integer to single precision.
  EXPECT_TRUE(i32(16777217) > single(16777216.0F));
}

TEST(TaggedValue, CopyKeepsKindAndNumber) {
  const TaggedValue values[] = {TaggedValue(), i16(-2), i32(1000000), single(2.7F)};
  for (const TaggedValue& value : values) {
    const TaggedValue copy = value;
    EXPECT_TRUE(copy.sameAs(value));
  }
  // `sameAs` tells kinds apart where `==` does not: empty equals `i16(0)` by value but is not the
  // same.
  EXPECT_FALSE(TaggedValue().sameAs(i16(0)));
  EXPECT_FALSE(i16(1).sameAs(i32(1)));
  EXPECT_EQ(i16(23).toInt32(), 23);
  EXPECT_EQ(TaggedValue().toInt32(), 0);
}

}  // namespace

}  // namespace zuk
