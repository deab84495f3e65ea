/*
 * Runs the viewer in an X server of its own, with openbox or bare, and watches it by grabbing the
 * window's picture area and matching the grab against the reference frames. open starts the
 * program and reads the window's origin once; start then waits for a first frame and times the
 * playback's slow pace. That pace, slowPass_, stretches the deadlines of the later waits. Every
 * wait polls grabs in a busy loop until its condition holds or its deadline passes.
 */
#include "viewer_session.h"

#include <sys/wait.h>

#include <algorithm>

#include "e2e_config.h"
#include "window_facts.h"

namespace zuk {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// Example: Bare at 24 gives "Bare"; WindowManager at 16 gives "WithOpenboxDepth16".
std::string setupName(const ViewerSetup& setup) {
  const std::string desktop = setup.desktop == Desktop::Bare ? "Bare" : "WithOpenbox";
  return setup.depth == 24 ? desktop : desktop + "Depth" + std::to_string(setup.depth);
}

// GoogleTest prints a parameter through PrintTo, so failures name the setup.
void PrintTo(const ViewerSetup& setup, std::ostream* out) { *out << setupName(setup); }

// Each difference is turned into the wanted direction and wrapped into 0..23 by forwardOf.
// Example: forward from 22 to 1 gives 1-22=-21, which wraps to 3 and passes. A repeated frame (0)
// or a jump of 12 or more fails; one frame or none passes.
bool stepsGo(const std::vector<int>& seen, int direction) {
  for (std::size_t i = 1; i < seen.size(); ++i) {
    const int step = forwardOf(direction * (seen[i] - seen[i - 1]));
    if (step < 1 || step > 11) {
      return false;
    }
  }
  return true;
}

bool exitedWith(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

ViewerSession::ViewerSession(const ViewerSetup& setup, const std::vector<std::string>& serverArguments)
    : server_(std::make_unique<XServer>(setup.depth, serverArguments, setup.screen)) {
  if (setup.desktop == Desktop::WindowManager) {
    server_->startWindowManager(e2e::kOpenbox);
  }
  // The server, and openbox where asked, must already run before this connection is made.
  display_ = std::make_unique<TestDisplay>(server_->display());
  display_->moveTo(0, 0);  // away from where the window will be
}

const ReferenceFrames& ViewerSession::references() {
  // Built on the first call and shared by every session.
  static const ReferenceFrames frames;
  return frames;
}

bool ViewerSession::open(const char* program, const std::string& display) {
  viewer_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{program},
      std::vector<std::string>{"DISPLAY=" + (display.empty() ? server_->display() : display)});
  const std::optional<Window> found =
      waitForWindow(display_->get(), std::string(window_facts::kTitle), *viewer_, e2e::kStartLimit);
  if (!found) {
    return false;
  }
  window_ = *found;
  // The origin is read only here, so later grabs assume the window stays put.
  display_->position(window_, originX_, originY_);
  return true;
}

bool ViewerSession::start(const char* program, const std::string& display) {
  // The first frame comes after the picture area has the focus.
  if (!open(program, display) || !waitForFrame([](int) { return true; })) {
    return false;
  }
  measureSlowPace();
  return true;
}

std::optional<int> ViewerSession::frame() {
  using namespace window_facts;
  // The grab leaves out the edge on the left, right and top, but not at the bottom.
  const Grab grab = display_->grab(originX_ + kEdgeWidth, originY_ + kEdgeWidth, kInnerWidth - 2 * kEdgeWidth,
                                   kInnerHeight - kEdgeWidth);
  return references().identify(grab.pixels.data(), grab.width, grab.height, grab.rowBytes);
}

std::optional<int> ViewerSession::waitForFrame(const std::function<bool(int)>& wanted) {
  const auto deadline = Clock::now() + e2e::kWaitLimit;
  while (Clock::now() < deadline) {
    const std::optional<int> shown = frame();
    if (shown && wanted(*shown)) {
      return shown;
    }
  }
  return std::nullopt;
}

void ViewerSession::measureSlowPace() {
  constexpr std::size_t kChanges = 5;
  // Waiting for one recognised frame first keeps start-up time out of the measurement.
  watchFrames(1);
  const auto begin = Clock::now();
  const std::size_t seen = watchFrames(kChanges + 1).size();
  if (seen > 1) {
    // Example: 6 frames seen in 1200 ms is 5 changes, so 240 ms a pass. With fewer than 2 frames,
    // the default of 40 ms stays.
    slowPass_ = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin) / (seen - 1);
  }
}

std::optional<int> ViewerSession::waitForStillFrame(std::optional<std::chrono::milliseconds> wanted) {
  // Example: at 40 ms a pass the default is 400 ms; at 240 ms it is 960 ms.
  const std::chrono::milliseconds still = wanted.value_or(std::max(std::chrono::milliseconds(400), 4 * slowPass_));
  const auto deadline = Clock::now() + e2e::kWaitLimit + 2 * still;
  std::optional<int> last;
  auto since = Clock::now();
  while (Clock::now() < deadline) {
    const std::optional<int> shown = frame();
    if (!shown) {
      continue;
    }
    // A change restarts the timer; unrecognised grabs neither restart nor count.
    if (shown != last) {
      last = shown;
      since = Clock::now();
    } else if (Clock::now() - since >= still) {
      return last;
    }
  }
  return std::nullopt;
}

std::vector<int> ViewerSession::watchFrames(std::size_t count) {
  std::vector<int> seen;
  // Example: 10 frames at 40 ms a pass add 800 ms to the base limit.
  const auto deadline = Clock::now() + e2e::kWaitLimit + 2 * slowPass_ * count;
  while (seen.size() < count && Clock::now() < deadline) {
    const std::optional<int> shown = frame();
    if (shown && (seen.empty() || seen.back() != *shown)) {
      seen.push_back(*shown);
    }
  }
  return seen;
}

std::vector<int> ViewerSession::watchFramesAfterCommand() {
  std::vector<int> seen = watchFrames(10);
  // Drops up to the first three frames, which may predate the command.
  seen.erase(seen.begin(), seen.begin() + std::min<std::ptrdiff_t>(3, std::ssize(seen)));
  return seen;
}

void ViewerSession::moveToArea(int x, int y) { display_->moveTo(originX_ + x, originY_ + y); }

void ViewerSession::clickAt(int x, int y) {
  moveToArea(x, y);
  display_->button(1, true);
  display_->button(1, false);
  // Lets a window manager's frozen pointer go first, so a key typed next does not overtake the
  // click.
  display_->waitUntilPointerFree();
}

std::optional<int> ViewerSession::waitForExit(std::chrono::milliseconds limit) { return viewer_->waitForExit(limit); }

}  // namespace zuk
