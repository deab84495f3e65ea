// How the program ends: on request, under a flood of input, when the X
// server goes away, and when it cannot start at all.
#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "loading_cut_point.h"
#include "startup_error.h"
#include "viewer_test.h"
#include "visual.h"
#include "window_facts.h"
#include "x_connection_cutter.h"

namespace zuk {

namespace {

using namespace std::chrono_literals;

using EndingTest = ViewerTest;

// A window manager's close request, from a keyboard shortcut or a logout,
// ends the program as ESC does.
TEST_P(EndingTest, CloseRequestOfTheWindowManagerEndsTheProgram) {
  session_->display().sendProtocol(session_->window(), "WM_DELETE_WINDOW");
  EXPECT_TRUE(exitedWith(session_->waitForExit(), 0)) << session_->viewer().standardError();
}

// Pings `window` as a window manager does and waits for the answer, which
// comes to the root window. The caller has selected events of the root's
// children on `display`.
bool pingIsAnswered(TestDisplay& display, Window window) {
  constexpr long kTime = 424242;
  display.sendProtocol(window, "_NET_WM_PING", kTime);
  const Atom ping = XInternAtom(display.get(), "_NET_WM_PING", False);
  return display
      .waitForEvent(
          [&](const XEvent& event) {
            return event.type == ClientMessage && event.xclient.data.l[0] == static_cast<long>(ping) &&
                   event.xclient.data.l[1] == kTime && event.xclient.window == display.root();
          },
          e2e::kWaitLimit)
      .has_value();
}

TEST_P(EndingTest, AnswersThePingOfTheWindowManager) {
  TestDisplay& display = session_->display();
  XSelectInput(display.get(), display.root(), SubstructureNotifyMask);
  EXPECT_TRUE(pingIsAnswered(display, session_->window()));
}

// The test acts as a window manager that keeps the window unmapped, as one
// that starts windows minimised does until the user opens them: the
// program answers its pings meanwhile, and its close request ends it.
TEST(UnmappedWindow, AnswersPingsAndEndsOnTheCloseRequest) {
  XServer server;
  TestDisplay manager(server.display());
  XSelectInput(manager.get(), manager.root(), SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(manager.get(), False);
  ChildProcess viewer({e2e::kViewer}, {"DISPLAY=" + server.display()});
  // The window asks to be mapped, and is left unmapped.
  const std::optional<XEvent> request =
      manager.waitForEvent([](const XEvent& event) { return event.type == MapRequest; }, e2e::kStartLimit);
  ASSERT_TRUE(request) << viewer.standardError();
  const Window window = request->xmaprequest.window;
  EXPECT_TRUE(pingIsAnswered(manager, window));
  manager.sendProtocol(window, "WM_DELETE_WINDOW");
  EXPECT_TRUE(exitedWith(viewer.waitForExit(e2e::kWaitLimit), 0)) << viewer.standardError();
}

// Every yield drains the whole queue, so ESC after the flood is handled
// soon after the moves, however many came.
TEST_P(EndingTest, EscAfterAFloodOfMovesEndsTheProgramPromptly) {
  Display* display = session_->display().get();
  for (int i = 0; i < 5000; ++i) {
    XTestFakeMotionEvent(display, -1, session_->originX() + 100 + i % 400, session_->originY() + 100 + i % 300,
                         CurrentTime);
  }
  XSync(display, False);
  session_->display().typeKeysym(XK_Escape);
  EXPECT_TRUE(exitedWith(session_->waitForExit(), 0)) << session_->viewer().standardError();
}

TEST_P(EndingTest, LosingTheXServerEndsTheProgramWithAFailure) {
  session_->closeTestDisplay();
  session_->server().process().stop(SIGKILL);
  const std::optional<int> status = session_->waitForExit(5000ms);
  ASSERT_TRUE(status) << "still running after the X server went away";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
  EXPECT_NE(session_->viewer().standardError().find("X server"), std::string::npos)
      << session_->viewer().standardError();
}

// Another client destroys the window: the next drawing into it fails on
// the server, and the protocol error ends the program.
TEST_P(EndingTest, ProtocolErrorEndsTheProgramWithAFailure) {
  XDestroyWindow(session_->display().get(), session_->window());
  XSync(session_->display().get(), False);
  const std::optional<int> status = session_->waitForExit();
  ASSERT_TRUE(status) << "still running after its window was destroyed";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
  EXPECT_NE(session_->viewer().standardError().find("window system error: Bad"), std::string::npos)
      << session_->viewer().standardError();
}

ZUK_ON_BOTH_DESKTOPS(EndingTest);

// The X server lost in the middle of the loading, after frame 0 and before
// the playback: a go-between holds back the 12th round trip to the server
// after frame 0, amid the round trips of the 23 yields, and closes both
// connections, as when the server goes away.
class LoadingEndingTest : public ::testing::TestWithParam<ViewerSetup> {};

TEST_P(LoadingEndingTest, LosingTheXServerEndsTheProgramWithAFailure) {
  constexpr int kCutAtRoundTrip = 12;
  XServer server;
  if (GetParam().desktop == Desktop::WindowManager) {
    server.startWindowManager(e2e::kOpenbox);
  }
  int sharedMemoryOpcode = 0;
  {
    TestDisplay display(server.display());
    int firstEvent = 0;
    int firstError = 0;
    ASSERT_TRUE(XQueryExtension(display.get(), "MIT-SHM", &sharedMemoryOpcode, &firstEvent, &firstError));
  }
  LoadingCutPoint cutPoint(sharedMemoryOpcode, kCutAtRoundTrip);
  XConnectionCutter cutter(server.display(),
                           [&cutPoint](const XClientMessage& message) { return cutPoint.cutsAt(message); });
  ChildProcess viewer({e2e::kViewer}, {"DISPLAY=" + cutter.display()});
  const std::optional<int> status = viewer.waitForExit(e2e::kStartLimit);
  const auto endSeen = std::chrono::steady_clock::now();
  cutter.stop();

  ASSERT_TRUE(cutPoint.cutTime()) << "never cut: " << cutPoint.windowPuts() << " puts into the window, "
                                  << cutPoint.roundTrips() << " round trips after the first";
  ASSERT_TRUE(status) << "still running after the X server went away";
  EXPECT_LT(endSeen - *cutPoint.cutTime(), 5s);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
  const std::string error = viewer.standardError();
  EXPECT_NE(error.find("X server"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
  // In the loading: the window had been given frame 0 and nothing else.
  std::vector<std::optional<int>> shown;
  for (const SharedPicture& picture : cutPoint.windowPictures()) {
    shown.push_back(
        ViewerSession::references().identify(picture.pixels.data(), picture.width, picture.height, picture.width * 4));
  }
  EXPECT_EQ(shown, std::vector<std::optional<int>>(static_cast<std::size_t>(cutPoint.windowPuts()), 0));
}

ZUK_ON_BOTH_DESKTOPS(LoadingEndingTest);

// Waits for a program that should end by itself; gives its wait status.
std::optional<int> runToEnd(ChildProcess& child) { return child.waitForExit(e2e::kStartLimit); }

void watchWindowCreations(TestDisplay& display) {
  XSelectInput(display.get(), display.root(), SubstructureNotifyMask);
  XSync(display.get(), False);
}

// Whether any window was made since watchWindowCreations.
bool anyWindowCreated(TestDisplay& display) {
  XSync(display.get(), False);
  bool created = false;
  while (XPending(display.get()) > 0) {
    XEvent event;
    XNextEvent(display.get(), &event);
    created = created || event.type == CreateNotify;
  }
  return created;
}

TEST(StartFailure, WithoutDisplaySaysSoInOneLine) {
  ChildProcess viewer({e2e::kViewer}, {"DISPLAY"});
  EXPECT_TRUE(exitedWith(runToEnd(viewer), 1));
  EXPECT_EQ(viewer.standardError(), "zuk-rack-vcr: no display: DISPLAY is not set\n");
}

TEST(StartFailure, DisplayWithoutServerIsNamedInOneLine) {
  ChildProcess viewer({e2e::kViewer}, {"DISPLAY=:4093"});
  EXPECT_TRUE(exitedWith(runToEnd(viewer), 1));
  const std::string error = viewer.standardError();
  EXPECT_NE(error.find("\":4093\""), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
}

// The frames are decoded before the program even connects to the server,
// so no window of it ever appears.
TEST(StartFailure, FrameThatCannotBeDecodedIsReportedAndNoWindowAppears) {
  XServer server;
  TestDisplay display(server.display());
  watchWindowCreations(display);
  ChildProcess viewer({e2e::kUnreadableFrameViewer}, {"DISPLAY=" + server.display()});
  EXPECT_TRUE(exitedWith(runToEnd(viewer), 1));
  EXPECT_EQ(viewer.standardError(),
            "zuk-rack-vcr: cannot decode the picture of Image5: Not a JPEG file: starts with 0x74 0x68\n");
  EXPECT_FALSE(anyWindowCreated(display));
}

// A screen whose visual maps pixels through a colour map cannot show the
// frames' colours as they are: the program says so in one line, before any
// window of it appears.
// A screen with no TrueColor visual at all: Xvfb offers one at every depth,
// so the refusal is tried on visuals of the other classes directly.
TEST(StartFailure, VisualThatIsNotTrueColourIsRefusedInOneLine) {
  XServer server;
  TestDisplay display(server.display());
  const struct {
    int visualClass;
    const char* name;
  } cases[] = {{PseudoColor, "PseudoColor"},
               {DirectColor, "DirectColor"},
               {StaticGray, "StaticGray"},
               {GrayScale, "GrayScale"},
               {StaticColor, "StaticColor"}};
  for (const auto& [visualClass, name] : cases) {
    Visual visual{};
    visual.c_class = visualClass;
    try {
      visualFormat(display.get(), &visual, 8);
      ADD_FAILURE() << name << " accepted";
    } catch (const StartupError& error) {
      EXPECT_EQ(std::string(error.what()), "cannot show the frames on display \"" + server.display() +
                                               "\": its visual is " + name + " of depth 8, not TrueColor");
    }
  }
}

// Where the server offers no shared memory, the frames live in pixmaps,
// uploaded from the converted pixels on a screen of 16 bits.
TEST(PictureStore, PlaysOnAServerWithoutSharedMemory) {
  for (const int depth : {24, 16}) {
    ViewerSession session({Desktop::Bare, depth}, {"-extension", "MIT-SHM"});
    ASSERT_TRUE(session.start(e2e::kViewer)) << depth << " bits: " << session.viewer().standardError();
    const std::vector<int> seen = session.watchFrames(5);
    EXPECT_EQ(seen.size(), 5U) << depth << " bits";
    EXPECT_TRUE(stepsGo(seen, 1)) << depth << " bits: " << ::testing::PrintToString(seen);
  }
}

// Where the screen's default visual is no TrueColor one, the frames go
// through a TrueColor visual that the screen offers beside it.
TEST(PictureStore, PlaysOnAScreenWhoseDefaultVisualIsDirectColour) {
  ViewerSession session({Desktop::Bare, 24}, {"-cc", "5"});
  ASSERT_TRUE(session.start(e2e::kViewer)) << session.viewer().standardError();
  EXPECT_EQ(session.display().attributes(session.window()).visual->c_class, TrueColor);
  const std::vector<int> seen = session.watchFrames(5);
  EXPECT_EQ(seen.size(), 5U);
  EXPECT_TRUE(stepsGo(seen, 1)) << ::testing::PrintToString(seen);
  EXPECT_EQ(session.viewer().standardError(), "");
}

// The screen of 8 bits has a PseudoColor default, which the test's grabs
// cannot read as colours; that the window took the TrueColor visual of 8
// bits and the program runs on is what is checked.
TEST(PictureStore, RunsOnAnEightBitScreenThroughItsTrueColourVisual) {
  XServer server(8);
  TestDisplay display(server.display());
  ChildProcess viewer({e2e::kViewer}, {"DISPLAY=" + server.display()});
  const std::optional<Window> window =
      waitForWindow(display.get(), std::string(window_facts::kTitle), viewer, e2e::kStartLimit);
  ASSERT_TRUE(window) << viewer.standardError();
  const XWindowAttributes attributes = display.attributes(*window);
  EXPECT_EQ(attributes.visual->c_class, TrueColor);
  EXPECT_EQ(attributes.depth, 8);
  EXPECT_FALSE(viewer.waitForExit(std::chrono::milliseconds(500))) << viewer.standardError();
  EXPECT_EQ(viewer.standardError(), "");
}

}  // namespace

}  // namespace zuk
