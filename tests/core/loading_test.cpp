/*
 * Checks the loading that comes before the first pass. Frame 0 is shown after the first holder is
 * taken, then there is one yield per remaining holder, 23 in all, numbered 0 to 22, and the first
 * pass's pause is yield 23. Events during loading reach the state, but the starting values then
 * overwrite n and k, while a click's saved key and manual flags survive. Quitting or a
 * window-system failure during loading ends the program before any pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_platform.h"

namespace zuk {

namespace {

TEST(Loading, ShowsFrameZeroBeforeAnyYieldThenTakesOneHolderPerYield) {
  ScriptedViewer viewer;
  viewer.platform.stopAfterPass(1);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);

  std::vector<std::string> expected = {"take 1", "show 0"};
  for (int holder = 2; holder <= 24; ++holder) {
    expected.push_back("take " + std::to_string(holder));
    expected.emplace_back("yield");
  }
  expected.emplace_back("show 1");  // the first pass
  expected.emplace_back("yield");
  EXPECT_EQ(viewer.platform.trace, expected);

  // Each of the 24 holders ends up with the frame of its own slot.
  for (int slot = 0; slot < 24; ++slot) {
    EXPECT_EQ(viewer.window.frames[slot]->frame(), slot);
  }
}

TEST(Loading, StartingValuesReplaceNAndKButKeepTheRest) {
  ScriptedViewer viewer;
  viewer.platform.atYield(0, [](zorvane& w) { w.Picture1KeyPress('-'); });
  viewer.platform.atYield(3, [](zorvane& w) { w.Picture1Click(); });  // saves the "-"
  viewer.platform.atYield(5, [](zorvane& w) { w.Picture1MouseMove(0, 0, 4.0F, 6.5F); });
  viewer.platform.atYield(22, [](zorvane& w) { w.Picture1KeyPress('/'); });
  // The first pass finds the starting state.
  viewer.platform.atYield(23, [](zorvane& w) {
    // k is the Int32 1000000 and n is 1 (run) whatever loading wrote, while nm, n1 and yyy keep
    // what the click, the saved '-' and the move left.
    EXPECT_TRUE(w.k.sameAs(TaggedValue::int32(1000000)));
    EXPECT_TRUE(w.n.sameAs(i16(1)));
    EXPECT_TRUE(w.hl.sameAs(i16(0)));
    EXPECT_TRUE(w.v1.sameAs(i16(23)));
    EXPECT_TRUE(w.v2.sameAs(i16(24)));
    EXPECT_TRUE(w.m.isEmpty());
    EXPECT_TRUE(w.mm.isEmpty());
    EXPECT_TRUE(w.m1.isEmpty());
    EXPECT_TRUE(w.mm1.isEmpty());
    EXPECT_TRUE(w.nm.sameAs(i16(1)));
    EXPECT_TRUE(w.n1.sameAs(i16(-1)));
    EXPECT_TRUE(w.yyy.sameAs(single(6.5F)));
  });
  viewer.platform.stopAfterPass(3);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  // The keys of the loading are lost: the playback runs forward from frame 1.
  EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Loading, ClickDuringLoadingThenClickAfterItStandsStill) {
  ScriptedViewer viewer;
  // The click during loading saves n while it is still empty, before the starting values set it to
  // 1.
  viewer.platform.atYield(10, [](zorvane& w) { w.Picture1Click(); });
  viewer.platform.beforePass(3, [](zorvane& w) { w.Picture1Click(); });  // restores the empty n
  viewer.platform.beforePass(6, [](zorvane& w) { w.Picture1KeyPress('*'); });
  viewer.platform.stopAfterPass(7);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  // Passes 3 to 5 keep frame 2 because an empty n moves nothing; the '*' of pass 6 steps to 3 and
  // leaves n at 0, so pass 7 stays on 3.
  EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0, 1, 2, 2, 2, 2, 3, 3}));
}

TEST(Loading, ClickSavingAKeyBringsTheKeyBackWhenManualModeEnds) {
  ScriptedViewer viewer;
  viewer.platform.atYield(4, [](zorvane& w) { w.Picture1KeyPress('-'); });
  viewer.platform.atYield(4, [](zorvane& w) { w.Picture1Click(); });
  viewer.platform.beforePass(3, [](zorvane& w) { w.Picture1Click(); });  // n = -1 again
  viewer.platform.stopAfterPass(4);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  // Passes 1 and 2 run forward from the starting n. The restored -1 begins backward from 2 to 0 in
  // pass 3, and pass 4 runs backward to 23.
  EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0, 1, 2, 0, 23}));
}

TEST(Loading, QuitDuringLoadingEndsBeforeTheFirstPass) {
  const ScriptedPlatform::Event quits[] = {
      [](zorvane& w) { w.Picture1KeyPress(27); },
      [](zorvane& w) {
        w.Picture1Click();
        w.Picture1DblClick();
      },
  };
  for (const auto& quit : quits) {
    ScriptedViewer viewer;
    viewer.platform.atYield(7, quit);
    EXPECT_EQ(viewer.run(), Ending::ProgramEnded);
    EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0}));
    // Nothing but the close and the end follows the yield in which the quit arrived.
    const std::vector<std::string> last(viewer.platform.trace.end() - 3, viewer.platform.trace.end());
    EXPECT_EQ(last, (std::vector<std::string>{"yield", "close", "end"}));
  }
}

}  // namespace

namespace {

// The window system failing inside a yield (the server lost, a protocol
// error) ends the program there: while loading, no pass runs; while
// playing, no further pass runs.
TEST(Loading, WindowSystemFailureInsideAYieldEndsTheProgramThere) {
  struct Case {
    int yield;
    std::size_t framesShown;
  };
  // Yields 0 to 22 belong to loading, so only frame 0 shows. Yield 23 is the first pass's pause,
  // and yield 30 is pass 8's, after eight passes have shown their frames.
  const Case cases[] = {{0, 1}, {12, 1}, {22, 1}, {23, 2}, {30, 9}};
  for (const Case& c : cases) {
    ScriptedViewer viewer;
    viewer.platform.atYield(c.yield, [&viewer](zorvane&) {
      viewer.platform.raiseRuntimeError({RuntimeErrorKind::WindowSystem, "server lost"});
    });
    EXPECT_EQ(viewer.run(), Ending::RuntimeErrorRaised) << "yield " << c.yield;
    EXPECT_EQ(viewer.platform.shown.size(), c.framesShown) << "yield " << c.yield;
    EXPECT_EQ(viewer.platform.trace.back(), "yield") << "yield " << c.yield;
  }
}

}  // namespace

}  // namespace zuk
