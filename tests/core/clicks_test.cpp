/*
 * Tests what clicks do to the viewer's window state and to playback, using a ScriptedViewer that
 * runs zorvane against a scripted platform. The first test calls Picture1Click directly three
 * times and checks which fields each click saves, restores or leaves alone. The second places
 * events before given passes of the loop and compares the frames shown with the expected sequence.
 * The third checks that a double-click ends the run with or without an earlier click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scripted_platform.h"
#include "state_snapshot.h"

namespace zuk {

namespace {

TEST(Clicks, SaveOnTheWayInRestoreOnTheWayOutAndSaveAgain) {
  ScriptedViewer viewer;
  zorvane& w = viewer.window;
  w.n = i16(1);
  w.k = TaggedValue::int32(1000000);
  w.l = i16(4);
  w.yyy = single(2.5F);

  auto before = motionState(w);
  w.Picture1Click();  // first click: empty nm counts as normal mode
  EXPECT_TRUE(w.nm.sameAs(i16(1)));
  EXPECT_TRUE(w.n1.sameAs(i16(1)));
  EXPECT_TRUE(w.mm1.isEmpty());
  EXPECT_TRUE(w.m1.isEmpty());
  // The four fields the click may set are copied into `before`, so the comparison below fails only
  // if anything else changed.
  before.nm = w.nm;
  before.m1 = w.m1;
  before.mm1 = w.mm1;
  before.n1 = w.n1;
  EXPECT_EQ(motionState(w), before) << "the first click changed the live motion";

  // These new values make the restore visible: after the click n returns to the saved 1 and m and
  // mm return to the empty values saved.
  w.n = i16(2);
  w.m = i16(0);
  w.mm = i16(0);
  w.Picture1Click();  // second click: restores, keeps the saved values
  EXPECT_TRUE(w.nm.sameAs(i16(0)));
  EXPECT_TRUE(w.n.sameAs(i16(1)));
  EXPECT_TRUE(w.m.isEmpty());
  EXPECT_TRUE(w.mm.isEmpty());
  EXPECT_TRUE(w.n1.sameAs(i16(1)));

  // The third click saves the current zeros over the earlier saved values, while k, l and yyy keep
  // what they were given at the start.
  w.n = i16(0);
  w.m = i16(0);
  w.mm = i16(0);
  w.Picture1Click();  // third click: saves again, overwriting
  EXPECT_TRUE(w.nm.sameAs(i16(1)));
  EXPECT_TRUE(w.n1.sameAs(i16(0)));
  EXPECT_TRUE(w.m1.sameAs(i16(0)));
  EXPECT_TRUE(w.mm1.sameAs(i16(0)));
  EXPECT_TRUE(w.k.sameAs(TaggedValue::int32(1000000)));
  EXPECT_TRUE(w.l.sameAs(i16(4)));
  EXPECT_TRUE(w.yyy.sameAs(single(2.5F)));
}

// Stories of manual mode through the loop: what the frames do.
TEST(Clicks, ManualModeStoriesThroughTheLoop) {
  using Event = ScriptedPlatform::Event;
  // Each Event runs against the window just before its pass.
  const Event click = [](zorvane& w) { w.Picture1Click(); };
  const auto moveTo = [](float y) { return Event([y](zorvane& w) { w.Picture1MouseMove(0, 0, 3.0F, y); }); };
  const auto key = [](char c) { return Event([c](zorvane& w) { w.Picture1KeyPress(c); }); };
  struct Step {
    int pass;
    std::vector<Event> events;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int passes;
    std::vector<int> shown;
  };
  // Each case gives events by pass, the number of passes and the frames shown; the list holds
  // passes + 1 frames, as in the forward case where two clicks change nothing and 5 passes show 0
  // to 5.
  const std::vector<Case> cases = {
      {"running backward: click, steps, click runs backward again",
       {{2, {key('-')}}, {4, {click}}, {5, {moveTo(5.0F)}}, {6, {moveTo(6.0F)}}, {7, {moveTo(2.0F)}}, {8, {click}}},
       9,
       {0, 1, 23, 22, 21, 21, 22, 21, 20, 19}},
      {"stopped: click, steps, click stays stopped",
       {{2, {key('/')}}, {3, {click}}, {4, {moveTo(1.0F)}}, {5, {moveTo(1.0F)}}, {6, {click}}},
       7,
       {0, 1, 0, 0, 1, 2, 2, 2}},
      {"running forward: two clicks with no move go on forward", {{3, {click}}, {4, {click}}}, 5, {0, 1, 2, 3, 4, 5}},
      {"a run key in manual mode is replaced by the motion from before",
       {{2, {key('/')}}, {3, {click}}, {4, {key('-')}}, {6, {click}}},
       7,
       {0, 1, 0, 0, 22, 21, 21, 21}},
      {"two clicks inside one pause switch on and off again",
       {{2, {key('-')}}, {4, {click, click}}, {5, {moveTo(9.0F)}}},
       5,
       {0, 1, 23, 22, 21, 20}},
  };
  for (const Case& c : cases) {
    ScriptedViewer viewer;
    for (const Step& step : c.steps) {
      for (const Event& event : step.events) {
        // Several events before one pass run in the order listed.
        viewer.platform.beforePass(step.pass, event);
      }
    }
    // The run stops after that many passes, so it ends with ScriptDone rather than by the program
    // ending.
    viewer.platform.stopAfterPass(c.passes);
    ASSERT_EQ(viewer.run(), Ending::ScriptDone) << c.name;
    EXPECT_EQ(viewer.platform.shown, c.shown) << c.name;
  }
}

TEST(Clicks, DoubleClickEndsTheProgramInEitherMode) {
  // Zero clicks before the double-click starts it from normal mode; one first switches manual mode
  // on.
  for (const int clicksBefore : {0, 1}) {
    ScriptedViewer viewer;
    viewer.platform.beforePass(3, [clicksBefore](zorvane& w) {
      for (int i = 0; i < clicksBefore; ++i) {
        w.Picture1Click();
      }
      w.Picture1Click();  // the first click of the double-click
      w.Picture1DblClick();
      // The double-click handler must not return to this lambda, so reaching this line fails the
      // test.
      ADD_FAILURE() << "the handler returned after a double-click";
    });
    EXPECT_EQ(viewer.run(), Ending::ProgramEnded);
    // The run ends during pass 3, after three frames were shown, with "end" as the last trace
    // entry.
    EXPECT_EQ(viewer.platform.shown.size(), 3U);
    EXPECT_EQ(viewer.platform.trace.back(), "end");
  }
}

}  // namespace

}  // namespace zuk
