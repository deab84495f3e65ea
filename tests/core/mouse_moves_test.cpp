#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "scripted_platform.h"
#include "state_snapshot.h"

namespace zuk {

namespace {

TEST(Mouse, NormalModeSetsOnlyThePace) {
  struct Case {
    float x;
    float y;
    float k;
  };
  const Case cases[] = {
      {10.0F, 20.0F, 6000.0F}, {0.1F, 0.9F, 2.7F},       // the single nearest 2.7, not the one single arithmetic gives
      {0.0F, 15.0F, 0.0F},     {-2.0F, 10.0F, -600.0F},  // dragged left of the area: no iteration at all
      {-2.0F, -10.0F, 600.0F}, {600.0F, 1200.0F, 21600000.0F},  // far outside, a button held
  };
  for (const Case& c : cases) {
    ScriptedViewer viewer;
    zorvane& w = viewer.window;
    w.n = i16(3);
    w.yyy = single(8.0F);
    auto expected = motionState(w);
    expected.k = single(c.k);
    w.Picture1MouseMove(1, 2, c.x, c.y);
    EXPECT_EQ(motionState(w), expected) << c.x << ", " << c.y;
  }
}

TEST(Mouse, ManualModeStepsByTheVerticalDirection) {
  struct Move {
    float x;
    float y;
    std::int16_t n;
  };
  const std::vector<Move> moves = {
      {3.0F, 5.0F, 2},   // the first compares with an empty yyy
      {9.0F, 5.0F, 2},   // same height: forward
      {1.0F, 4.5F, -2},  // up: back
      {1.0F, 4.5F, 2},   // X plays no part
      {14.0F, 27.3F, 2},
  };
  ScriptedViewer viewer;
  zorvane& w = viewer.window;
  w.Picture1Click();
  for (const Move& move : moves) {
    w.Picture1MouseMove(0, 0, move.x, move.y);
    EXPECT_TRUE(w.k.sameAs(i16(10000))) << move.y;
    EXPECT_TRUE(w.n.sameAs(i16(move.n))) << move.y;
    EXPECT_TRUE(w.yyy.sameAs(single(move.y))) << move.y;
  }
}

TEST(Mouse, FirstManualMoveAboveTheAreaStepsBack) {
  ScriptedViewer viewer;
  zorvane& w = viewer.window;
  w.Picture1Click();
  w.Picture1MouseMove(1, 0, 2.0F, -0.25F);
  EXPECT_TRUE(w.n.sameAs(i16(-2)));
}

TEST(Mouse, YyySurvivesNormalModeAndComparesInTheNextSpell) {
  ScriptedViewer viewer;
  zorvane& w = viewer.window;
  w.Picture1Click();
  w.Picture1MouseMove(0, 0, 1.0F, 12.0F);
  w.Picture1Click();
  w.Picture1MouseMove(0, 0, 1.0F, 3.0F);  // normal mode: pace only
  EXPECT_TRUE(w.k.sameAs(single(90.0F)));
  EXPECT_TRUE(w.yyy.sameAs(single(12.0F)));
  w.Picture1Click();
  w.Picture1MouseMove(0, 0, 1.0F, 11.0F);  // higher than the last manual move
  EXPECT_TRUE(w.n.sameAs(i16(-2)));
}

TEST(Mouse, ThroughTheLoop) {
  ScriptedViewer viewer;
  // Manual mode while running forward from the start: each move steps.
  viewer.platform.beforePass(2, [](zorvane& w) { w.Picture1Click(); });
  viewer.platform.beforePass(3, [](zorvane& w) { w.Picture1MouseMove(0, 0, 1.0F, 5.0F); });
  // Up and then down inside one pause: the last one counts.
  viewer.platform.beforePass(4, [](zorvane& w) {
    w.Picture1MouseMove(0, 0, 1.0F, 4.0F);
    w.Picture1MouseMove(0, 0, 1.0F, 4.5F);
  });
  viewer.platform.beforePass(5, [](zorvane& w) { w.Picture1MouseMove(0, 0, 1.0F, 1.0F); });
  // Leaving manual mode with no move after it keeps the pace of manual mode.
  viewer.platform.beforePass(6, [](zorvane& w) { w.Picture1Click(); });
  viewer.platform.beforePass(7, [&viewer](zorvane& w) {
    EXPECT_TRUE(w.k.sameAs(i16(10000)));
    viewer.iterations = 0;
  });
  viewer.platform.stopAfterPass(7);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 5}));
  EXPECT_EQ(viewer.iterations, 10001);
}

TEST(Mouse, FloatingPointFaultRaisesTheRunTimeErrorAndLeavesKAlone) {
  const float infinity = std::numeric_limits<float>::infinity();
  const float faulty[][2] = {{1e30F, 1e30F}, {infinity, 0.0F}, {std::numeric_limits<float>::quiet_NaN(), 2.0F}};
  for (const auto& operands : faulty) {
    ScriptedViewer viewer;
    viewer.platform.beforePass(2, [&operands](zorvane& w) {
      w.Picture1MouseMove(0, 0, operands[0], operands[1]);
      ADD_FAILURE() << "the handler returned after a fault";
    });
    EXPECT_EQ(viewer.run(), Ending::RuntimeErrorRaised);
    ASSERT_TRUE(viewer.platform.error.has_value());
    EXPECT_EQ(viewer.platform.error->kind, RuntimeErrorKind::FloatingPointFault);
    EXPECT_TRUE(viewer.window.k.sameAs(TaggedValue::int32(1000000)));
  }
}

}  // namespace

}  // namespace zuk
