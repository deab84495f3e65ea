/*
 * Checks the playback passes that follow loading: each pass reads the command in n and the
 * direction flags m and mm, moves the frame index l, shows that frame and pauses once. A worked
 * example and a table of single passes pin down the moves. Beginning a direction moves two frames,
 * a step moves one and stops, and a step while running only stops. Wraps go from 23 to 0 and from
 * 0 to 23. Further tests cover the last write in a pause winning, the pause count following k, and
 * the run-time errors of a pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scripted_platform.h"

namespace zuk {

namespace {

// A key press delivered in a pause.
ScriptedPlatform::Event key(char c) {
  return [c](zorvane& w) { w.Picture1KeyPress(static_cast<std::int16_t>(c)); };
}

// The command that puts `value` into n, as a key would.
ScriptedPlatform::Event command(std::int16_t value) {
  // Writes n directly instead of through Picture1KeyPress, so the table can name commands by their
  // n value.
  return [value](zorvane& w) { w.n = i16(value); };
}

// The three variables one pass reads and writes: n, the backward flag m and the forward flag mm,
// as the cases show.
struct Flags {
  TaggedValue n;
  TaggedValue m;
  TaggedValue mm;
};

void expectFlags(const zorvane& w, const Flags& expected, int pass) {
  EXPECT_TRUE(w.n.sameAs(expected.n)) << "n after pass " << pass;
  EXPECT_TRUE(w.m.sameAs(expected.m)) << "m after pass " << pass;
  EXPECT_TRUE(w.mm.sameAs(expected.mm)) << "mm after pass " << pass;
}

TEST(Playback, WorkedExampleFromTheStart) {
  struct Row {
    int pass;
    std::optional<std::int16_t> command;
    int frame;
    Flags after;
  };
  const TaggedValue empty;
  // Pass 3's -1 begins backward from 2 to 0, and pass 4 runs on to 23. Pass 5's step back only
  // stops because m is 1. Passes 7 and 8 step to 22 and back to 23, pass 9's 3 begins forward from
  // 23 to 1, and pass 11's step only stops.
  const std::vector<Row> rows = {
      {1, {}, 1, {i16(1), empty, empty}},     {2, {}, 2, {i16(1), empty, empty}},
      {3, -1, 0, {i16(1), i16(1), i16(0)}},   {4, {}, 23, {i16(1), i16(1), i16(0)}},
      {5, -2, 23, {i16(0), i16(0), i16(0)}},  {6, {}, 23, {i16(0), i16(0), i16(0)}},
      {7, -2, 22, {i16(0), i16(0), i16(0)}},  {8, 2, 23, {i16(0), i16(0), i16(0)}},
      {9, 3, 1, {i16(1), i16(0), i16(1)}},    {10, {}, 2, {i16(1), i16(0), i16(1)}},
      {11, 2, 2, {i16(0), i16(0), i16(0)}},   {12, -2, 1, {i16(0), i16(0), i16(0)}},
      {13, -1, 23, {i16(1), i16(1), i16(0)}}, {14, 2, 23, {i16(0), i16(0), i16(0)}},
  };
  ScriptedViewer viewer;
  for (const Row& row : rows) {
    if (row.command) {
      viewer.platform.beforePass(row.pass, command(*row.command));
    }
    // What the pass left, seen in its own pause before any event.
    viewer.platform.atYield(ScriptedPlatform::kLoadingYields + row.pass - 1,
                            [row](zorvane& w) { expectFlags(w, row.after, row.pass); });
  }
  viewer.platform.stopAfterPass(14);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);

  // Frame 0 comes from loading, before pass 1.
  std::vector<int> expectedShown = {0};
  for (const Row& row : rows) {
    expectedShown.push_back(row.frame);
  }
  EXPECT_EQ(viewer.platform.shown, expectedShown);
}

// One pass from a given state: the frame it shows and the state it leaves.
TEST(Playback, OnePassByTheStateItFinds) {
  const TaggedValue empty;
  struct Case {
    const char* name;
    TaggedValue n, m, mm;
    int from;
    int frame;
    Flags after;
  };
  // The begin cases move two frames and wrap by 24, so 1 - 2 gives 23 and 22 + 2 gives 0; the run
  // cases with the same flags move one frame.
  const Case cases[] = {
      {"begin backward", i16(-1), i16(0), i16(1), 5, 3, {i16(1), i16(1), i16(0)}},
      {"begin backward, wrap", i16(-1), empty, empty, 1, 23, {i16(1), i16(1), i16(0)}},
      {"begin forward", i16(3), i16(1), i16(0), 5, 7, {i16(1), i16(0), i16(1)}},
      {"begin forward, wrap", i16(3), empty, empty, 22, 0, {i16(1), i16(0), i16(1)}},
      {"step back", i16(-2), i16(0), i16(0), 5, 4, {i16(0), i16(0), i16(0)}},
      {"step back, wrap", i16(-2), empty, empty, 0, 23, {i16(0), i16(0), i16(0)}},
      {"step back while backward", i16(-2), i16(1), i16(0), 5, 5, {i16(0), i16(0), i16(0)}},
      {"step back while forward", i16(-2), i16(0), i16(1), 5, 5, {i16(0), i16(0), i16(0)}},
      {"step forward", i16(2), empty, empty, 5, 6, {i16(0), i16(0), i16(0)}},
      {"step forward, wrap", i16(2), i16(0), i16(0), 23, 0, {i16(0), i16(0), i16(0)}},
      {"step forward while backward", i16(2), i16(1), i16(0), 5, 5, {i16(0), i16(0), i16(0)}},
      {"step forward while forward", i16(2), i16(0), i16(1), 0, 0, {i16(0), i16(0), i16(0)}},
      {"run forward", i16(1), i16(0), i16(1), 23, 0, {i16(1), i16(0), i16(1)}},
      {"run backward", i16(1), i16(1), i16(0), 0, 23, {i16(1), i16(1), i16(0)}},
      {"stopped", i16(0), i16(0), i16(0), 9, 9, {i16(0), i16(0), i16(0)}},
      {"all empty", empty, empty, empty, 9, 9, {empty, empty, empty}},
  };
  for (const Case& c : cases) {
    ScriptedViewer viewer;
    viewer.platform.beforePass(2, [&c](zorvane& w) {
      // Set just before pass 2, these replace what pass 1 left, so the pass starts from the case's
      // state alone.
      w.l = i16(static_cast<std::int16_t>(c.from));
      w.n = c.n;
      w.m = c.m;
      w.mm = c.mm;
    });
    viewer.platform.stopAfterPass(2);
    ASSERT_EQ(viewer.run(), Ending::ScriptDone) << c.name;
    EXPECT_EQ(viewer.platform.shown.back(), c.frame) << c.name;
    expectFlags(viewer.window, c.after, 2);
    // The shown frame must also be the one left in l.
    EXPECT_TRUE(viewer.window.l.sameAs(i16(static_cast<std::int16_t>(c.frame)))) << c.name;
  }
}

TEST(Playback, RunsForwardAndWrapsFromTheLastFrameToTheFirst) {
  ScriptedViewer viewer;
  viewer.platform.stopAfterPass(30);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  for (int pass = 0; pass <= 30; ++pass) {
    // shown[0] is the loading's frame 0, so pass p shows p mod 24, and pass 24 wraps to 0.
    EXPECT_EQ(viewer.platform.shown[pass], pass % 24) << "pass " << pass;
  }
}

TEST(Playback, CommandsDoNotQueueTheLastWriteInAPauseCounts) {
  ScriptedViewer viewer;  // passes 1, 2 show frames 1, 2
  viewer.platform.beforePass(3, key('-'));
  viewer.platform.beforePass(3, key('/'));  // overwrites "-": step back from 2
  viewer.platform.beforePass(4, key('-'));
  viewer.platform.beforePass(4, key('a'));  // matches nothing: "-" still acts
  viewer.platform.stopAfterPass(5);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  // Pass 3 steps back from 2 to 1, pass 4's '-' begins backward from 1 to 23, and pass 5 runs
  // backward to 22.
  EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0, 1, 2, 1, 23, 22}));
}

TEST(Playback, EveryPassShowsItsFrameAndPausesOnceAlsoWhenStopped) {
  ScriptedViewer viewer;
  viewer.platform.beforePass(2, key('/'));  // step back from 1 and stop
  viewer.platform.stopAfterPass(5);
  ASSERT_EQ(viewer.run(), Ending::ScriptDone);
  // Pass 2 steps back from 1 to 0 and leaves n at 0, so passes 3 to 5 show 0 again.
  EXPECT_EQ(viewer.platform.shown, (std::vector<int>{0, 1, 0, 0, 0, 0}));
  // Passes 2 to 5: one show of the same frame, then one yield.
  const std::vector<std::string> playback(viewer.platform.trace.end() - 8, viewer.platform.trace.end());
  for (std::size_t i = 0; i < playback.size(); i += 2) {
    EXPECT_EQ(playback[i], "show 0");
    EXPECT_EQ(playback[i + 1], "yield");
  }
  // Each pause counts to the 1000000 of the start.
  EXPECT_EQ(viewer.iterations, 5 * 1000001LL);
}

TEST(Playback, PauseCountFollowsTheLastWriteOfK) {
  struct Case {
    const char* name;
    ScriptedPlatform::Event move;
    long long iterations;
  };
  // In normal mode k is x times y times 30: 10 x 20 gives 6000 and so 6001 iterations, and 1 x
  // 41.15 gives 1234.5 and so 1235. An x of 0 gives one iteration and a negative x none. Manual
  // mode sets k to 10000.
  const Case cases[] = {
      {"normal mode 10 x 20", [](zorvane& w) { w.Picture1MouseMove(0, 0, 10.0F, 20.0F); }, 6001},
      {"normal mode fraction", [](zorvane& w) { w.Picture1MouseMove(0, 0, 1.0F, 41.15F); }, 1235},
      {"left edge", [](zorvane& w) { w.Picture1MouseMove(0, 0, 0.0F, 20.0F); }, 1},
      {"dragged left", [](zorvane& w) { w.Picture1MouseMove(1, 0, -0.5F, 20.0F); }, 0},
      {"manual mode",
       [](zorvane& w) {
         w.Picture1Click();
         w.Picture1MouseMove(0, 0, 3.0F, 4.0F);
       },
       10001},
  };
  for (const Case& c : cases) {
    ScriptedViewer viewer;
    viewer.platform.beforePass(2, c.move);
    // Zeroing before pass 3 leaves only pass 3's pause in the count, which uses the k set by the
    // move before pass 2.
    viewer.platform.beforePass(3, [&viewer](zorvane&) { viewer.iterations = 0; });
    viewer.platform.stopAfterPass(3);
    ASSERT_EQ(viewer.run(), Ending::ScriptDone) << c.name;
    EXPECT_EQ(viewer.iterations, c.iterations) << c.name;
  }
}

TEST(Playback, FailuresRaiseTheRunTimeError) {
  struct Case {
    const char* name;
    std::function<void(ScriptedPlatform&)> arrange;
    RuntimeErrorKind kind;
    std::size_t shownBeforeError;
  };
  // shownBeforeError counts frame 0 from loading. A value of 2 means pass 2 failed before showing,
  // 0 that the loading's own show was refused, and 1 that loading failed at holder 7 after frame
  // 0.
  const Case cases[] = {
      {"frame index above 23",
       [](ScriptedPlatform& p) {
         p.beforePass(2, [](zorvane& w) {
           // With n at 0 the pass does not move l, so l still holds 24 when the pass uses it.
           w.n = i16(0);
           w.l = i16(24);
         });
       },
       RuntimeErrorKind::IndexOutOfRange, 2},
      {"frame index below 0",
       [](ScriptedPlatform& p) {
         p.beforePass(2, [](zorvane& w) {
           w.n = i16(0);
           w.l = i16(-1);
         });
       },
       RuntimeErrorKind::IndexOutOfRange, 2},
      {"remainder by zero", [](ScriptedPlatform& p) { p.beforePass(2, [](zorvane& w) { w.v2 = i16(0); }); },
       RuntimeErrorKind::Arithmetic, 2},
      {"picture area refuses frame 0", [](ScriptedPlatform& p) { p.refuseShowAt = 0; },
       RuntimeErrorKind::PictureNotShown, 0},
      {"picture area refuses a frame in the loop", [](ScriptedPlatform& p) { p.refuseShowAt = 3; },
       RuntimeErrorKind::PictureNotShown, 3},
      {"holder without its picture", [](ScriptedPlatform& p) { p.missingHolder = 7; },
       RuntimeErrorKind::PictureUnavailable, 1},
  };
  for (const Case& c : cases) {
    ScriptedViewer viewer;
    c.arrange(viewer.platform);
    EXPECT_EQ(viewer.run(), Ending::RuntimeErrorRaised) << c.name;
    ASSERT_TRUE(viewer.platform.error.has_value()) << c.name;
    EXPECT_EQ(viewer.platform.error->kind, c.kind) << c.name;
    EXPECT_EQ(viewer.platform.shown.size(), c.shownBeforeError) << c.name;
  }
}

}  // namespace

}  // namespace zuk
