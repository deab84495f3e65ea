/*
 * Drives the viewer with random user events at every yield, loading included, and after each pass
 * checks that the motion state stays inside its known ranges. Each seed builds its own schedule.
 * From kLoadingYields on, each yield first gets a check, then zero to four random events. The run
 * stops after kPasses passes, and every frame shown must lie in 0 to 23.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>

#include "scripted_platform.h"

namespace zuk {

namespace {

// Empty counts as allowed, since loading and the start leave several flags empty; any other value
// must be an Int16 equal to one of the allowed numbers, so an Int32 1 fails.
bool oneOf(const TaggedValue& value, std::initializer_list<int> allowed) {
  if (value.isEmpty()) {
    return true;
  }
  if (value.kind() != TaggedValue::Kind::Int16) {
    return false;
  }
  for (const int candidate : allowed) {
    if (value.integer() == candidate) {
      return true;
    }
  }
  return false;
}

// The invariants of the motion state, checked in the pause after a pass,
// before that pause's events.
void checkInvariants(const zorvane& w, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_TRUE(w.l.kind() == TaggedValue::Kind::Int16 && w.l.integer() >= 0 && w.l.integer() <= 23);
  EXPECT_FALSE(w.m == i16(1) && w.mm == i16(1));
  EXPECT_TRUE(oneOf(w.m, {0, 1}) && oneOf(w.mm, {0, 1}) && oneOf(w.nm, {0, 1}));
  EXPECT_TRUE(oneOf(w.m1, {0, 1}) && oneOf(w.mm1, {0, 1}));
  EXPECT_TRUE(oneOf(w.n1, {-2, -1, 0, 1, 2, 3}));
  EXPECT_TRUE(oneOf(w.n, {0, 1}));  // a pass leaves only run or stop
  // A stopped pass clears both direction flags.
  if (w.n == i16(0)) {
    EXPECT_TRUE(w.m == i16(0) && w.mm == i16(0));
  }
  EXPECT_FALSE(w.k.isEmpty());
  // hl, v1 and v2 must keep their starting values 0, 23 and 24 through every random event.
  EXPECT_TRUE(w.hl.sameAs(i16(0)) && w.v1.sameAs(i16(23)) && w.v2.sameAs(i16(24)));
}

// A random event of any kind the user can make, double-clicks and ESC apart.
ScriptedPlatform::Event randomEvent(std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> code(0, 255);
  std::uniform_int_distribution<int> commandKey(0, 6);
  std::uniform_real_distribution<float> x(-3.0F, 18.0F);
  std::uniform_real_distribution<float> y(-3.0F, 32.0F);
  const char commands[] = {'-', '+', ',', '/', '*', '.', ' '};
  switch (kind(random)) {
    case 0: {
      int c = code(random);
      // Code 27 is ESC, which would end the program and cut the run short, so it is moved to 28.
      c = c == 27 ? 28 : c;
      return [c](zorvane& w) { w.Picture1KeyPress(static_cast<std::int16_t>(c)); };
    }
    case 1:
    case 2: {
      const char c = commands[commandKey(random)];
      return [c](zorvane& w) { w.Picture1KeyPress(c); };
    }
    case 3:
    case 4: return [](zorvane& w) { w.Picture1Click(); };
    default: {
      const float px = x(random);
      const float py = y(random);
      return [px, py](zorvane& w) { w.Picture1MouseMove(0, 0, px, py); };
    }
  }
}

TEST(Invariants, HoldUnderRandomEventsInRandomGroups) {
  constexpr int kRuns = 60;
  constexpr int kPasses = 80;
  for (int seed = 1; seed <= kRuns; ++seed) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    std::uniform_int_distribution<int> groupSize(0, 4);
    ScriptedViewer viewer;
    const int lastYield = ScriptedPlatform::kLoadingYields + kPasses - 1;
    for (int yield = 0; yield <= lastYield; ++yield) {
      if (yield >= ScriptedPlatform::kLoadingYields) {
        // Registered before this yield's random events, so it sees the state the pass left.
        viewer.platform.atYield(yield, [seed, yield](zorvane& w) {
          checkInvariants(w, "seed " + std::to_string(seed) + ", yield " + std::to_string(yield));
        });
      }
      for (int i = groupSize(random); i > 0; --i) {
        viewer.platform.atYield(yield, randomEvent(random));
      }
    }
    viewer.platform.stopAfterPass(kPasses);
    ASSERT_EQ(viewer.run(), Ending::ScriptDone) << "seed " << seed;
    for (const int frame : viewer.platform.shown) {
      ASSERT_TRUE(frame >= 0 && frame <= 23) << "seed " << seed;
    }
  }
}

}  // namespace

}  // namespace zuk
