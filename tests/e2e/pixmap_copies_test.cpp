// Where the server has no MIT-SHM the frames are copied from pixmaps into
// the window; those copies must not make the server send the program an
// event for each of them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "e2e_config.h"
#include "viewer_session.h"
#include "x_connection_cutter.h"

namespace zuk {

namespace {

// The CopyArea request, and the event that a copy from a drawable with
// nothing hidden brings where the GC asks for graphics exposures.
constexpr std::uint8_t kCopyArea = 62;
constexpr std::uint8_t kNoExpose = 14;

// The program's connection goes through a go-between that counts the
// copies it asks for and the NoExpose events it receives, while it plays
// at the fastest pace.
TEST(PixmapCopies, BringTheProgramNoNoExposeEvents) {
  constexpr int kCopiesWatched = 200;
  ViewerSession session({Desktop::Bare, 24}, {"-extension", "MIT-SHM"});
  std::atomic<int> copies{0};
  std::atomic<int> noExposes{0};
  XConnectionCutter goBetween(
      session.server().display(),
      [&copies](const XClientMessage& request) {
        if (!request.setUp && request.opcode() == kCopyArea) {
          ++copies;
        }
        return false;
      },
      [&noExposes](const XServerMessage& message) {
        if (!message.setUp && message.code() == kNoExpose) {
          ++noExposes;
        }
      });
  ASSERT_TRUE(session.start(e2e::kViewer, {{}, goBetween.display()})) << session.viewer().standardError();
  session.moveToArea(2, 2);  // the shortest pause

  const auto deadline = std::chrono::steady_clock::now() + e2e::kWaitLimit;
  const int before = copies;
  while (copies < before + kCopiesWatched && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  goBetween.stop();
  EXPECT_GE(copies - before, kCopiesWatched);
  EXPECT_EQ(noExposes, 0) << "after " << copies << " copies";
}

}  // namespace

}  // namespace zuk
