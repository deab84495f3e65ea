#include "area_scale.h"

#include <gtest/gtest.h>

#include "program_window_description.h"

namespace zuk {

namespace {

// The picture area of the program's window, as its description gives it: a
// 703 by 768 area with an edge of 2.
const AreaScale kArea = programWindowDescription().innerPart();

TEST(AreaScale, MeasuresFromTheInnerTopLeftPixel) {
  EXPECT_EQ(kArea.x(2), 0.0F);
  EXPECT_EQ(kArea.y(2), 0.0F);
  EXPECT_NEAR(kArea.x(2 + 698), 14.8615, 1e-4);  // the last inner column
  EXPECT_EQ(kArea.y(2 + 699), 27.3046875F);      // the last row inside the window
  EXPECT_EQ(kArea.y(2 + 700), 27.34375F);        // the window's lower edge
  EXPECT_EQ(kArea.y(2 + 764), 29.84375F);        // the inner part's lower edge
  EXPECT_LT(kArea.x(0), 0.0F);                   // left of and above the inner part
  EXPECT_LT(kArea.y(-40), 0.0F);
}

TEST(AreaScale, TellsTheInnerPartFromTheSunkenEdge) {
  struct Case {
    int x;
    int y;
    bool inner;
  };
  for (const Case& c :
       {Case{2, 2, true}, Case{700, 701, true}, Case{1, 300, false}, Case{0, 300, false}, Case{300, 1, false},
        Case{701, 300, false}, Case{702, 300, false}, Case{300, 765, true}, Case{300, 766, false}}) {
    EXPECT_EQ(kArea.overInnerPart(c.x, c.y), c.inner) << c.x << "," << c.y;
  }
}

}  // namespace

}  // namespace zuk
