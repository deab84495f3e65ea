/*
 * Checks the key handler of zorvane. Each code from 0 to 255 either writes its command into n and
 * touches nothing else, or changes nothing at all. ESC closes the window and ends the program in
 * either mode. Codes outside 0 to 255 and a refused close raise the run-time error, and a key
 * repeated within one pause acts only once.
 */
#include <gtest/gtest.h>

#include <map>

#include "scripted_platform.h"
#include "state_snapshot.h"

namespace zuk {

namespace {

// A window in a state where every variable holds something, so that a
// handler's stray write would show.
void fillState(zorvane& w) {
  w.k = single(1234.5F);
  w.l = i16(7);
  w.m = i16(1);
  w.mm = i16(0);
  w.n = i16(1);
  w.m1 = i16(0);
  w.mm1 = i16(1);
  w.n1 = i16(3);
  w.nm = i16(0);
  w.yyy = single(4.0F);
  w.hl = i16(0);
  w.v1 = i16(23);
  w.v2 = i16(24);
}

TEST(Keys, EveryCodeFrom0To255WritesItsCommandOrNothing) {
  // '-' begins backward (-1), '+' and ',' begin forward (3), '/' steps back (-2), and '*', '.' and
  // space step forward (2).
  const std::map<int, std::int16_t> commands = {
      {'-', -1}, {'+', 3}, {',', 3}, {'/', -2}, {'*', 2}, {'.', 2}, {' ', 2},
  };
  for (int code = 0; code <= 255; ++code) {
    if (code == 27) {
      continue;  // ESC quits: below
    }
    ScriptedViewer viewer;
    zorvane& w = viewer.window;
    fillState(w);
    // The snapshot of the filled state is the whole expectation, so a write to any variable other
    // than n fails the comparison.
    auto expected = motionState(w);
    if (const auto command = commands.find(code); command != commands.end()) {
      expected.n = i16(command->second);
    }
    w.Picture1KeyPress(static_cast<std::int16_t>(code));
    EXPECT_EQ(motionState(w), expected) << "code " << code;
  }
}

TEST(Keys, ActTheSameInManualMode) {
  ScriptedViewer viewer;
  zorvane& w = viewer.window;
  // A click enters manual mode and sets nm to 1; the key still writes n as in normal mode.
  w.Picture1Click();
  w.Picture1KeyPress('-');
  EXPECT_TRUE(w.n.sameAs(i16(-1)));
  EXPECT_TRUE(w.nm.sameAs(i16(1)));
}

TEST(Keys, EscapeClosesTheWindowAndEndsInEitherMode) {
  for (const bool manual : {false, true}) {
    ScriptedViewer viewer;
    viewer.platform.beforePass(2, [manual](zorvane& w) {
      if (manual) {
        w.Picture1Click();
      }
      w.Picture1KeyPress(27);
      // ESC must not return to its caller, so reaching this line is a failure.
      ADD_FAILURE() << "the handler returned after ESC";
    });
    EXPECT_EQ(viewer.run(), Ending::ProgramEnded);
    // Frame 0 from loading and frame 1 from pass 1: pass 2 never shows.
    EXPECT_EQ(viewer.platform.shown.size(), 2U);
    EXPECT_EQ(viewer.platform.trace.back(), "end");
    EXPECT_EQ(viewer.platform.trace[viewer.platform.trace.size() - 2], "close");
  }
}

TEST(Keys, FailuresRaiseTheRunTimeError) {
  struct Case {
    std::int16_t code;
    bool refuseClose;
    RuntimeErrorKind kind;
  };
  const Case cases[] = {
      {256, false, RuntimeErrorKind::InvalidCharacterCode},
      {-1, false, RuntimeErrorKind::InvalidCharacterCode},
      {32767, false, RuntimeErrorKind::InvalidCharacterCode},
      {27, true, RuntimeErrorKind::WindowOperation},  // the window would not close
  };
  for (const Case& c : cases) {
    ScriptedViewer viewer;
    viewer.platform.refuseClose = c.refuseClose;
    viewer.platform.beforePass(2, [&c](zorvane& w) { w.Picture1KeyPress(c.code); });
    EXPECT_EQ(viewer.run(), Ending::RuntimeErrorRaised) << c.code;
    ASSERT_TRUE(viewer.platform.error.has_value());
    EXPECT_EQ(viewer.platform.error->kind, c.kind) << c.code;
    EXPECT_NE(viewer.platform.trace.back(), "end") << c.code;
  }
}

TEST(Keys, HeldStepKeyMovesAtMostOneFramePerPass) {
  ScriptedViewer viewer;
  for (int pass = 2; pass <= 4; ++pass) {
    for (int repeat = 0; repeat < 5; ++repeat) {
      viewer.platform.beforePass(pass, [](zorvane& w) { w.Picture1KeyPress('.'); });
    }
  }
  viewer.platform.stopAfterPass(5);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  // Five '.' presses before each of passes 2 to 4 set n to 2 five times, so each pass steps once,
  // from 1 up to 4. Pass 5 finds the stop that the step left and shows 4 again.
  EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0, 1, 2, 3, 4, 4}));
}

}  // namespace

}  // namespace zuk
