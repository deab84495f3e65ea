// The window as the window manager and the user see it: its properties,
// size and place, the sunken edge and the frame drawn inside it.
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "ico_reader.h"
#include "read_file.h"
#include "viewer_test.h"

namespace zuk {

namespace {

using WindowTest = ViewerTest;

TEST_P(WindowTest, HasTheTitleFixedSizeAndFrameHints) {
  TestDisplay& display = session_->display();
  const Window window = session_->window();
  const std::string title =
      "   ZUK-rack VCR  (vibration-free as six-in-line, long dwell at TDC, low slider speed)"
      "       Use:  . , + - / * mouse , .      ESC to Quit";
  ASSERT_EQ(title.size(), 136U);
  EXPECT_EQ(display.textProperty(window, "_NET_WM_NAME"), title);

  const std::vector<long> hints = display.longsProperty(window, "WM_NORMAL_HINTS");
  ASSERT_GE(hints.size(), 9U);
  constexpr long kMinSize = 1L << 4;
  constexpr long kMaxSize = 1L << 5;
  EXPECT_EQ(hints[0] & (kMinSize | kMaxSize), kMinSize | kMaxSize);
  EXPECT_EQ(hints[5], 703);  // min width, min height
  EXPECT_EQ(hints[6], 702);
  EXPECT_EQ(hints[7], 703);  // max width, max height
  EXPECT_EQ(hints[8], 702);

  // Functions: move only; decorations: border and title.
  EXPECT_EQ(display.longsProperty(window, "_MOTIF_WM_HINTS"), (std::vector<long>{3, 4, 0x0A, 0, 0}));

  std::vector<long> protocols = display.longsProperty(window, "WM_PROTOCOLS");
  const auto has = [&](const char* name) {
    return std::find(protocols.begin(), protocols.end(), static_cast<long>(XInternAtom(display.get(), name, False))) !=
           protocols.end();
  };
  EXPECT_TRUE(has("WM_DELETE_WINDOW"));
  EXPECT_TRUE(has("_NET_WM_PING"));
}

// Who the window is, for task bars and for a window manager that ends a
// program that no longer answers its pings: the instance and class names,
// this host (the program runs beside the test) and the started process.
TEST_P(WindowTest, NamesItsProgramHostAndProcess) {
  TestDisplay& display = session_->display();
  const Window window = session_->window();
  EXPECT_EQ(display.textProperty(window, "WM_CLASS"), std::string("zuk-rack-vcr\0Zuk-rack-vcr\0", 26));

  std::array<char, HOST_NAME_MAX + 1> host{};
  ASSERT_EQ(gethostname(host.data(), host.size() - 1), 0);
  EXPECT_EQ(display.textProperty(window, "WM_CLIENT_MACHINE"), std::string(host.data()));

  // A window manager reads the process id as one CARDINAL.
  Atom type = None;
  int format = 0;
  display.property(window, "_NET_WM_PID", type, format);
  EXPECT_EQ(type, XA_CARDINAL);
  EXPECT_EQ(display.longsProperty(window, "_NET_WM_PID"), std::vector<long>{session_->viewer().pid()});
}

// The pictures of the committed icon file, as the tests' own reader sees
// them: width, height and pixels of each in turn.
TEST_P(WindowTest, CarriesTheProgramIconsPictures) {
  const std::vector<ArgbPicture> pictures = readIcoPictures(readAsset("icon/program.ico"));
  ASSERT_EQ(pictures.size(), 3U);
  std::vector<std::uint32_t> expected;
  for (const ArgbPicture& picture : pictures) {
    expected.push_back(static_cast<std::uint32_t>(picture.width));
    expected.push_back(static_cast<std::uint32_t>(picture.height));
    expected.insert(expected.end(), picture.argb.begin(), picture.argb.end());
  }
  // Xlib hands each 32-bit value over as a long, sign-extended.
  std::vector<std::uint32_t> actual;
  for (const long value : session_->display().longsProperty(session_->window(), "_NET_WM_ICON")) {
    actual.push_back(static_cast<std::uint32_t>(value));
  }
  EXPECT_EQ(actual, expected);
}

TEST_P(WindowTest, IsCentredAtItsFixedSize) {
  const XWindowAttributes attributes = session_->display().attributes(session_->window());
  EXPECT_EQ(attributes.width, 703);
  EXPECT_EQ(attributes.height, 702);
  // Bare, the inner area is centred; a window manager centres its frame,
  // title bar included, which moves the inner area down a little.
  const int centredX = (XServer::kScreenWidth - 703) / 2;
  const int centredY = (XServer::kScreenHeight - 702) / 2;
  if (GetParam().desktop == Desktop::Bare) {
    EXPECT_EQ(session_->originX(), centredX);
    EXPECT_EQ(session_->originY(), centredY);
  } else {
    EXPECT_NEAR(session_->originX(), centredX, 8);
    EXPECT_GE(session_->originY(), centredY);
    EXPECT_LE(session_->originY(), centredY + 30);
  }
}

// Whether each channel of `actual` lies within `tolerance` of `wanted`'s
// (both 0xRRGGBB).
::testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t wanted, int tolerance) {
  for (const int shift : {0, 8, 16}) {
    const int difference = static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((wanted >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) {
      return ::testing::AssertionFailure()
             << std::hex << "0x" << actual << " is not 0x" << wanted << std::dec << " within " << tolerance;
    }
  }
  return ::testing::AssertionSuccess();
}

// The edge shows along the top, left and right of the window, the frame
// from (2,2) on, its last column under the right edge; the lower edge lies
// below the window. On a screen of fewer levels the colours are the nearest
// it has. The frame is compared with the committed file as the tests decode
// it.
TEST_P(WindowTest, DrawsTheSunkenEdgeAndTheFrameFromItsInnerCorner) {
  constexpr std::uint32_t kShadow = 0x808080;      // outer ring, top and left
  constexpr std::uint32_t kDarkShadow = 0x404040;  // inner ring, top and left
  constexpr std::uint32_t kHighlight = 0xFFFFFF;   // outer ring, bottom and right
  constexpr std::uint32_t kLight = 0xD4D0C8;       // inner ring, bottom and right
  session_->moveToArea(2, 2);                      // the shortest pause
  session_->type('.');                             // stop, so that one frame stays on screen
  const std::optional<int> shown = session_->waitForStillFrame();
  ASSERT_TRUE(shown);
  const Grab grab = session_->display().grab(session_->originX(), session_->originY(), 703, 702);
  const struct {
    int x;
    int y;
    std::uint32_t colour;
  } edge[] = {
      {0, 300, kShadow},      {1, 300, kDarkShadow}, {300, 0, kShadow},    {300, 1, kDarkShadow},
      {702, 300, kHighlight}, {701, 300, kLight},    {702, 0, kHighlight},  // the light side owns the top right corner
  };
  for (const auto& [x, y, colour] : edge) {
    EXPECT_TRUE(colourNear(grab.at(x, y), colour, grab.tolerance)) << "edge pixel " << x << "," << y;
  }

  // Every pixel of the frame that the window shows: 699 columns, 700 rows.
  const ReferenceFrames& references = ViewerSession::references();
  int wrong = 0;
  for (int y = 0; y < 700; ++y) {
    for (int x = 0; x < 699; ++x) {
      const ::testing::AssertionResult near =
          colourNear(grab.at(x + 2, y + 2), references.rgbAt(*shown, x, y), grab.tolerance);
      if (!near && wrong++ == 0) {
        ADD_FAILURE() << "frame pixel " << x << "," << y << ": " << near.message();
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

ZUK_ON_BOTH_DESKTOPS_AND_16_BITS(WindowTest);

}  // namespace

}  // namespace zuk
