// Shared memory with an X server that does not see the program's System V
// memory, as between containers that share the X socket but not their
// memory: the window plays its real frames, through memory that the server
// really maps, or through pixmaps where it can map none.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e_config.h"
#include "viewer_session.h"
#include "x_connection_cutter.h"

namespace zuk {

namespace {

// The picture that the stage holds: the inner part of the picture area,
// 699 by 764 pixels of four bytes.
constexpr long kStageBytes = 699L * 764 * 4;

// Whether this process may give a program System V memory of its own, as
// `unshare -i` does (it needs root).
bool mayUnshareIpc() {
  ChildProcess probe({"unshare", "-i", "true"}, {});
  const std::optional<int> status = probe.waitForExit(e2e::kStartLimit);
  return exitedWith(status, 0);
}

// A launcher that runs Xvfb in System V memory of its own, in which a
// segment of `bytes` is made first: it takes the id that the program's own
// first segment gets in its memory, so a server that attaches by id finds
// that one instead.
std::vector<std::string> serverApartWithSegment(long bytes) {
  return {"unshare", "-i", "sh", "-c", "ipcmk -M " + std::to_string(bytes) + " >/dev/null && exec \"$0\" \"$@\""};
}

const std::vector<std::string> kApart = {"unshare", "-i"};

// Whether process `pid` maps a memory file of at least `bytes`, as the
// server does with memory a client passed it as a file descriptor.
bool mapsMemoryFile(pid_t pid, long bytes) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("/memfd:") == std::string::npos) {
      continue;
    }
    const std::size_t dash = line.find('-');
    const unsigned long begin = std::stoul(line.substr(0, dash), nullptr, 16);
    const unsigned long end = std::stoul(line.substr(dash + 1), nullptr, 16);
    if (static_cast<long>(end - begin) >= bytes) {
      return true;
    }
  }
  return false;
}

// Plays from the start: five frames in turn, each one of the committed
// frames, and not a word on standard error.
void expectPlays(ViewerSession& session, const ViewerLaunch& launch) {
  ASSERT_TRUE(session.start(e2e::kViewer, launch)) << session.viewer().standardError();
  const std::vector<int> seen = session.watchFrames(5);
  EXPECT_EQ(seen.size(), 5U) << ::testing::PrintToString(seen);
  EXPECT_TRUE(stepsGo(seen, 1)) << ::testing::PrintToString(seen);
  EXPECT_TRUE(session.viewer().running()) << session.viewer().standardError();
  EXPECT_EQ(session.viewer().standardError(), "");
}

// The segment the server finds under the program's id: smaller than the
// stage (the server refuses to read past it), and larger (it reads another
// process's memory).
class SharedMemoryApartTest : public ::testing::TestWithParam<long> {
 protected:
  void SetUp() override {
    if (!mayUnshareIpc()) {
      GTEST_SKIP() << "unshare -i is refused here (it needs root): the server and the program cannot be given "
                      "System V memory of their own";
    }
  }
};

// The server maps the program's memory itself, passed over the connection.
TEST_P(SharedMemoryApartTest, PlaysTheFramesThroughMemoryTheServerMaps) {
  ViewerSession session({Desktop::Bare, 24}, {}, serverApartWithSegment(GetParam()));
  expectPlays(session, {kApart, ""});
  EXPECT_TRUE(mapsMemoryFile(session.server().process().pid(), kStageBytes));
}

// A go-between that passes bytes and no file descriptors, as a relay of the
// connection may: the server can take the memory only by id, and must not
// be trusted to see it.
TEST_P(SharedMemoryApartTest, PlaysTheFramesWhereTheConnectionCarriesNoDescriptor) {
  ViewerSession session({Desktop::Bare, 24}, {}, serverApartWithSegment(GetParam()));
  XConnectionCutter relay(session.server().display(), [](const XClientMessage&) { return false; });
  expectPlays(session, {kApart, relay.display()});
}

INSTANTIATE_TEST_SUITE_P(ServerSegment, SharedMemoryApartTest, ::testing::Values(4096L, 4000000L),
                         [](const ::testing::TestParamInfo<long>& info) {
                           return info.param < kStageBytes ? "Smaller" : "Larger";
                         });

// Over TCP no memory is shared: the frames live in pixmaps.
TEST(SharedMemory, PlaysTheFramesOnADisplayReachedOverTcp) {
  ViewerSession session({Desktop::Bare, 24}, {"-listen", "tcp"});
  expectPlays(session, {{}, "127.0.0.1" + session.server().display()});
}

}  // namespace

}  // namespace zuk
