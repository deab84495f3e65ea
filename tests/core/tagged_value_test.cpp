#include "tagged_value.h"

#include <gtest/gtest.h>

TEST(TaggedValue, EmptyCountsAsZero) {
  EXPECT_TRUE(TaggedValue() == TaggedValue::int16(0));
}
