// The playback as the user sees it, steered by real key presses: the
// window has the keyboard focus from the start, wherever the pointer is.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <vector>

#include "viewer_test.h"

namespace zuk {

namespace {

class PlaybackKeysTest : public ViewerTest {
 protected:
  // Stops the playback with the pointer on the first inner pixel, which
  // makes the pause the shortest and stepping quick; returns the frame.
  std::optional<int> stopQuickly() {
    session_->moveToArea(2, 2);
    session_->type('.');
    return session_->waitForStillFrame();
  }

  // Types `key` and waits until the frame `steps` from `from` is on screen
  // and stays.
  void expectStep(char key, int from, int steps) {
    session_->type(key);
    const int wanted = forwardOf(from, steps);
    EXPECT_EQ(session_->waitForFrame([&](int frame) { return frame == wanted; }), wanted)
        << "key '" << key << "' from frame " << from;
    EXPECT_EQ(session_->waitForStillFrame(), wanted) << "key '" << key << "' from frame " << from;
  }
};

// The pointer stays away from the window: the start's slow pace, and no
// click has given the window the focus.
TEST_P(PlaybackKeysTest, PlaysForwardFromTheStartAndWrapsFrom23To0) {
  const std::vector<int> seen = session_->watchFrames(30);
  ASSERT_GE(seen.size(), 30U);
  EXPECT_TRUE(stepsGo(seen, 1)) << ::testing::PrintToString(seen);
  bool wrapped = false;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    wrapped = wrapped || seen[i] < seen[i - 1];
  }
  EXPECT_TRUE(wrapped) << ::testing::PrintToString(seen);
}

TEST_P(PlaybackKeysTest, RunKeysTurnThePlaybackAndStopKeysStopItInPlace) {
  session_->type('-');
  std::vector<int> seen = session_->watchFramesAfterCommand();
  EXPECT_GE(seen.size(), 5U);
  EXPECT_TRUE(stepsGo(seen, -1)) << "after '-': " << ::testing::PrintToString(seen);

  session_->type(',');
  seen = session_->watchFramesAfterCommand();
  EXPECT_TRUE(stepsGo(seen, 1)) << "after ',': " << ::testing::PrintToString(seen);

  for (const char stop : {'/', '*'}) {
    session_->type(stop);
    const std::optional<int> stopped = session_->waitForStillFrame();
    ASSERT_TRUE(stopped) << "no stop after '" << stop << "'";
    // Stopped in place: no step after it, as running on would show.
    EXPECT_EQ(session_->waitForStillFrame(), stopped);

    session_->type(stop == '/' ? '+' : '-');
    seen = session_->watchFramesAfterCommand();
    EXPECT_TRUE(stepsGo(seen, stop == '/' ? 1 : -1)) << ::testing::PrintToString(seen);
  }

  session_->display().typeKeysym(XK_Escape);
  EXPECT_TRUE(exitedWith(session_->waitForExit(), 0)) << session_->viewer().standardError();
}

TEST_P(PlaybackKeysTest, StepKeysStepOneFrameEitherWayAcrossTheWrap) {
  const std::optional<int> start = stopQuickly();
  ASSERT_TRUE(start);

  int frame = *start;
  for (const char key : {' ', '.', '*'}) {
    expectStep(key, frame, 1);
    frame = forwardOf(frame);
  }
  expectStep('/', frame, -1);
  frame = forwardOf(frame, -1);

  while (frame != 23) {
    expectStep('.', frame, 1);
    frame = forwardOf(frame);
  }
  expectStep('.', 23, 1);  // to 0
  expectStep('/', 0, -1);  // back to 23
}

// A whole turn, one frame a key, wherever the playback stopped: each frame
// shown is the next of the one before by the committed files, so none shows
// in the place of another.
TEST_P(PlaybackKeysTest, StepsThroughEveryFrameInTurn) {
  const std::optional<int> start = stopQuickly();
  ASSERT_TRUE(start);
  int frame = *start;
  for (int step = 0; step < 24; ++step) {
    expectStep('.', frame, 1);
    frame = forwardOf(frame);
  }
}

TEST_P(PlaybackKeysTest, KeysThatAreNoCommandChangeNothing) {
  const std::optional<int> stopped = stopQuickly();
  ASSERT_TRUE(stopped);
  for (const KeySym key : {XK_a, XK_Z, XK_5, XK_equal, XK_Return, XK_BackSpace, XK_Tab, XK_Left, XK_F1, XK_Shift_L}) {
    session_->display().typeKeysym(key);
  }
  EXPECT_EQ(session_->waitForStillFrame(), stopped);
  EXPECT_TRUE(session_->viewer().running());
}

TEST_P(PlaybackKeysTest, EscEndsTheProgram) {
  session_->display().typeKeysym(XK_Escape);
  EXPECT_TRUE(exitedWith(session_->waitForExit(), 0)) << session_->viewer().standardError();
}

ZUK_ON_BOTH_DESKTOPS_AND_16_BITS(PlaybackKeysTest);

}  // namespace

}  // namespace zuk
