// Clicks, double-clicks and mouse moves made with real pointer input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer_test.h"

namespace zuk {

namespace {

// A column of the picture area's sunken edge: the pointer there gives no
// move, so a click there leaves the pace alone.
constexpr int kEdgeX = 1;

class MouseTest : public ViewerTest {
 protected:
  // Stops the playback with the shortest pause; returns the frame.
  std::optional<int> stopQuickly() {
    session_->moveToArea(2, 2);
    session_->type('.');
    return session_->waitForStillFrame();
  }

  // Moves the pointer to (`x`, `y`) of the area and expects the playback to
  // step to `wanted` and stay there.
  void expectMoveStepsTo(int x, int y, int wanted) {
    session_->moveToArea(x, y);
    EXPECT_EQ(session_->waitForFrame([&](int frame) { return frame == wanted; }), wanted)
        << "move to " << x << "," << y;
    EXPECT_EQ(session_->waitForStillFrame(), wanted) << "move to " << x << "," << y;
  }
};

// The click saves the motion (forward, from the start) and the click back
// puts it back, whatever a key did in manual mode.
TEST_P(MouseTest, ClickBackRestoresTheMotionFromBeforeManualMode) {
  session_->clickAt(kEdgeX, 300);
  session_->type('-');
  std::vector<int> seen = session_->watchFramesAfterCommand();
  EXPECT_TRUE(stepsGo(seen, -1)) << "in manual mode after '-': " << ::testing::PrintToString(seen);

  session_->clickAt(kEdgeX, 100);
  seen = session_->watchFramesAfterCommand();
  EXPECT_TRUE(stepsGo(seen, 1)) << "after the click back: " << ::testing::PrintToString(seen);
}

TEST_P(MouseTest, ManualModeStepsOneFrameAMoveByTheVerticalDirection) {
  const std::optional<int> stopped = stopQuickly();
  ASSERT_TRUE(stopped);
  session_->clickAt(kEdgeX, 300);
  int frame = *stopped;
  expectMoveStepsTo(300, 200, frame = forwardOf(frame, 1));   // the first move: down from the top
  expectMoveStepsTo(300, 260, frame = forwardOf(frame, 1));   // down
  expectMoveStepsTo(500, 260, frame = forwardOf(frame, 1));   // across: the height kept
  expectMoveStepsTo(300, 100, frame = forwardOf(frame, -1));  // up

  session_->moveToArea(kEdgeX, 650);  // the sunken edge gives no move
  session_->moveToArea(400, 0);
  EXPECT_EQ(session_->waitForStillFrame(), frame);

  session_->clickAt(kEdgeX, 500);  // back to the stop saved by the first click
  EXPECT_EQ(session_->waitForStillFrame(), frame);
}

// While the button pressed over the area is held, moves outside the window
// arrive too; releasing it outside makes no click.
TEST_P(MouseTest, MovesWithTheButtonHeldArriveFromOutsideTheWindow) {
  const std::optional<int> stopped = stopQuickly();
  ASSERT_TRUE(stopped);
  session_->clickAt(kEdgeX, 300);
  int frame = *stopped;
  expectMoveStepsTo(300, 300, frame = forwardOf(frame, 1));
  session_->display().button(1, true);
  expectMoveStepsTo(300, 750, frame = forwardOf(frame, 1));   // below the window
  expectMoveStepsTo(300, -40, frame = forwardOf(frame, -1));  // above it
  session_->display().button(1, false);
  expectMoveStepsTo(300, 400, forwardOf(frame, 1));  // still in manual mode
}

// Each click is let through by a window manager that focuses on click
// before the next one comes, as a hand's would be.
TEST_P(MouseTest, DoubleClickEndsTheProgram) {
  session_->clickAt(300, 300);
  session_->clickAt(300, 300);
  EXPECT_TRUE(exitedWith(session_->waitForExit(), 0)) << session_->viewer().standardError();
}

// Were any of them a click, manual mode would be on and the move would
// step; were two of them a double-click, the program would end.
TEST_P(MouseTest, WheelMiddleAndRightButtonsAreNoClicks) {
  const std::optional<int> stopped = stopQuickly();
  ASSERT_TRUE(stopped);
  session_->moveToArea(kEdgeX, 300);
  for (const unsigned button : {4U, 5U, 4U, 5U, 6U, 7U, 2U, 2U, 3U, 3U}) {
    session_->display().button(button, true);
    session_->display().button(button, false);
  }
  session_->moveToArea(300, 300);
  EXPECT_EQ(session_->waitForStillFrame(), stopped);
  EXPECT_TRUE(session_->viewer().running());
}

ZUK_ON_BOTH_DESKTOPS(MouseTest);

// A settings manager publishes a double-click distance of 40 pixels: two
// clicks 30 pixels apart, no double-click by default, make one now.
TEST(DesktopSettings, DoubleClickFollowsTheDesktopsDistance) {
  ViewerSession session({Desktop::Bare, 24});
  Display* display = session.display().get();
  const std::string name = "Net/DoubleClickDistance";  // 23 bytes, padded to 24
  std::vector<unsigned char> settings = {0, 0, 0,
                                         0, 1, 0,
                                         0, 0, 1,
                                         0, 0, 0,  // order, serial, count
                                         0, 0, static_cast<unsigned char>(name.size()),
                                         0};
  settings.insert(settings.end(), name.begin(), name.end());
  settings.insert(settings.end(), {0, 1, 0, 0, 0, 40, 0, 0, 0});  // padding, serial, value
  const Window manager = XCreateSimpleWindow(display, session.display().root(), 0, 0, 1, 1, 0, 0, 0);
  const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
  XChangeProperty(display, manager, property, property, 8, PropModeReplace, settings.data(),
                  static_cast<int>(settings.size()));
  XSetSelectionOwner(display, XInternAtom(display, "_XSETTINGS_S0", False), manager, CurrentTime);
  XSync(display, False);

  ASSERT_TRUE(session.start(e2e::kViewer)) << session.viewer().standardError();
  for (const int x : {300, 330}) {
    session.moveToArea(x, 300);
    session.display().button(1, true);
    session.display().button(1, false);
  }
  EXPECT_TRUE(exitedWith(session.waitForExit(), 0)) << session.viewer().standardError();
}

}  // namespace

}  // namespace zuk
