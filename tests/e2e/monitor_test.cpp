// Where the window opens on a desk of two monitors side by side, laid out
// by the test through RandR on one screen, and on a screen too small for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "e2e_config.h"
#include "randr_monitors.h"
#include "viewer_session.h"

namespace zuk {

namespace {

// Two monitors of 1280 by 1024 side by side, as two screens on one desk,
// showing one screen of 2560 by 1024.
constexpr ScreenSize kDesk{2560, 1024};
const std::vector<TestMonitor> kSideBySide = {{0, 0, 1280, 1024, false}, {1280, 0, 1280, 1024, false}};
// The right one shorter and primary: below it the pointer is on neither.
const std::vector<TestMonitor> kShortPrimaryOnTheRight = {{0, 0, 1280, 1024, false}, {1280, 0, 1280, 768, true}};

// The monitors, where the pointer rests when the viewer starts (in a
// corner, away from the window) and which monitor should hold the window.
struct PointerCase {
  const char* name;
  const std::vector<TestMonitor>* monitors;
  int pointerX;
  int pointerY;
  std::size_t holder;
};

void PrintTo(const PointerCase& pointerCase, std::ostream* out) { *out << pointerCase.name; }

const PointerCase kPointerCases[] = {
    {"PointerOnTheRightMonitor", &kSideBySide, 2550, 1010, 1},
    {"PointerOnTheLeftMonitor", &kSideBySide, 10, 1010, 0},
    {"PointerOnNoMonitor", &kShortPrimaryOnTheRight, 2550, 1010, 1},
};

// The window's outer edges on the screen: those of the frame a window
// manager put around it, border included, or the window's own.
struct Outline {
  int left;
  int top;
  int right;
  int bottom;
};

Outline outline(TestDisplay& display, Window window) {
  const XWindowAttributes frame = display.attributes(display.topLevel(window));
  return {frame.x, frame.y, frame.x + frame.width + 2 * frame.border_width,
          frame.y + frame.height + 2 * frame.border_width};
}

class MonitorTest : public ::testing::TestWithParam<std::tuple<ViewerSetup, PointerCase>> {};

TEST_P(MonitorTest, OpensTheWindowCentredOnTheMonitorThatHoldsThePointer) {
  const auto& [setup, pointerCase] = GetParam();
  ViewerSession session(setup);
  setMonitors(session.display().get(), *pointerCase.monitors);
  session.display().moveTo(pointerCase.pointerX, pointerCase.pointerY);
  ASSERT_TRUE(session.start(e2e::kViewer)) << session.viewer().standardError();

  const TestMonitor& monitor = (*pointerCase.monitors)[pointerCase.holder];
  const Outline edges = outline(session.display(), session.window());
  EXPECT_GE(edges.left, monitor.x);
  EXPECT_GE(edges.top, monitor.y);
  EXPECT_LE(edges.right, monitor.x + monitor.width);
  EXPECT_LE(edges.bottom, monitor.y + monitor.height);

  // Bare, the inner area of 703 by 702 is centred to the pixel; openbox
  // centres its frame, title bar included, which moves the inner area down
  // by up to the title bar's height.
  const int centredX = monitor.x + (monitor.width - 703) / 2;
  const int centredY = monitor.y + (monitor.height - 702) / 2;
  const bool bare = setup.desktop == Desktop::Bare;
  EXPECT_LE(std::abs(session.originX() - centredX), bare ? 0 : 8);
  EXPECT_GE(session.originY(), centredY);
  EXPECT_LE(session.originY(), centredY + (bare ? 0 : 30));
}

std::string monitorTestName(const ::testing::TestParamInfo<MonitorTest::ParamType>& info) {
  return setupName(std::get<ViewerSetup>(info.param)) + "_" + std::get<PointerCase>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Desks, MonitorTest,
                         ::testing::Combine(::testing::Values(ViewerSetup{Desktop::Bare, 24, kDesk},
                                                              ViewerSetup{Desktop::WindowManager, 24, kDesk}),
                                            ::testing::ValuesIn(kPointerCases)),
                         monitorTestName);

class SmallMonitorTest : public ::testing::TestWithParam<ViewerSetup> {};

// A screen of 800 by 600, its one monitor lower than the window: the
// window's top left corner, and so the title bar above it, stays on the
// screen, and the window is still centred across it.
TEST_P(SmallMonitorTest, KeepsTheWindowsTopLeftCornerOnTheMonitor) {
  ViewerSession session(GetParam());
  ASSERT_TRUE(session.open(e2e::kViewer)) << session.viewer().standardError();

  const Outline edges = outline(session.display(), session.window());
  EXPECT_GE(edges.left, 0);
  EXPECT_LT(edges.left, 800);
  EXPECT_GE(edges.top, 0);
  EXPECT_LT(edges.top, 600);
  const int centredX = (800 - 703) / 2;
  EXPECT_LE(std::abs(session.originX() - centredX), GetParam().desktop == Desktop::Bare ? 0 : 8);

  // openbox puts a centred frame lower than the window's centre, which
  // keeps the title bar on the screen anyway; a window manager that centres
  // the frame on the window's centre would push the title bar above the
  // screen unless the gravity puts the frame's top edge at the window's.
  const std::vector<long> hints = session.display().longsProperty(session.window(), "WM_NORMAL_HINTS");
  ASSERT_GE(hints.size(), 18U);
  constexpr long kWinGravity = 1L << 9;
  EXPECT_TRUE(hints[0] & kWinGravity);
  const long gravity = hints[17];
  EXPECT_TRUE(gravity == NorthWestGravity || gravity == NorthGravity || gravity == NorthEastGravity) << gravity;
}

INSTANTIATE_TEST_SUITE_P(Desktops, SmallMonitorTest,
                         ::testing::Values(ViewerSetup{Desktop::Bare, 24, {800, 600}},
                                           ViewerSetup{Desktop::WindowManager, 24, {800, 600}}),
                         [](const auto& info) { return setupName(info.param); });

}  // namespace

}  // namespace zuk
