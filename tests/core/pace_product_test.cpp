#include "pace_product.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zuk {

namespace {

TEST(PaceProduct, RoundsTheExactProductOnce) {
  const float x = 0.1F;
  const float y = 0.9F;
  const CheckedSingle pace = paceProduct(x, y);
  EXPECT_FALSE(pace.faulted);
  EXPECT_EQ(pace.value, 2.7F);  // the single nearest 2.7, 2.70000005
  // Rounding x * 30 first, as single-precision arithmetic does, gives the
  // next number below: the product must not be formed that way.
  volatile float thirty = 30.0F;
  const float roundedTwice = (x * thirty) * y;
  EXPECT_NE(roundedTwice, 2.7F);
  EXPECT_EQ(roundedTwice, std::nextafter(2.7F, 0.0F));
}

TEST(PaceProduct, FollowsThePointer) {
  struct Case {
    float x;
    float y;
    float pace;
  };
  const Case cases[] = {
      {10.0F, 20.0F, 6000.0F}, {0.0F, 12.5F, 0.0F},
      {7.0F, 0.0F, 0.0F},      {-1.0F, 2.0F, -60.0F},  // dragged left of the area
      {2.0F, -0.5F, -30.0F},                           // dragged above it
      {-1.0F, -2.0F, 60.0F},
  };
  for (const Case& c : cases) {
    const CheckedSingle pace = paceProduct(c.x, c.y);
    EXPECT_FALSE(pace.faulted) << c.x << " x " << c.y;
    EXPECT_EQ(pace.value, c.pace) << c.x << " x " << c.y;
  }
  // The last pixel inside the window, lower right: about 12,170.
  const float x = 14.882811F * 698.0F / 699.0F;
  const float y = 29.84375F * 699.0F / 764.0F;
  EXPECT_NEAR(paceProduct(x, y).value, 12170.0F, 15.0F);
}

TEST(PaceProduct, FaultsOnOverflowInvalidAndNonFiniteResults) {
  const float infinity = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float faulty[][2] = {
      {1e30F, 1e30F},    // overflow when rounded to single precision
      {infinity, 0.0F},  // invalid: infinity times zero
      {infinity, 1.0F},  // an endless pause
      {nan, 1.0F},       // a pause no count could end
  };
  for (const auto& operands : faulty) {
    EXPECT_TRUE(paceProduct(operands[0], operands[1]).faulted) << operands[0] << " x " << operands[1];
  }
  // Underflow and inexact results are no fault.
  const CheckedSingle tiny = paceProduct(1e-30F, 1e-30F);
  EXPECT_FALSE(tiny.faulted);
  EXPECT_EQ(tiny.value, 0.0F);
}

TEST(CheckFloatingPoint, ReportsEachFaultFlag) {
  volatile double zero = 0.0;
  volatile double big = 1e300;
  EXPECT_TRUE(checkFloatingPoint([&] { return static_cast<float>(1.0 / zero); }).faulted);
  EXPECT_TRUE(checkFloatingPoint([&] { return static_cast<float>(zero / zero); }).faulted);
  EXPECT_TRUE(checkFloatingPoint([&] { return static_cast<float>(big * big); }).faulted);
  // Flags left by an earlier fault do not leak into the next check.
  EXPECT_FALSE(checkFloatingPoint([&] { return static_cast<float>(1.0 / (zero + 3.0)); }).faulted);
}

}  // namespace

}  // namespace zuk
