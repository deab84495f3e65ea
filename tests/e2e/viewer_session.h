#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "reference_frames.h"
#include "test_display.h"
#include "window_finder.h"
#include "x_server.h"

namespace zuk {

// How the viewer's X server is set up: bare, or with a window manager.
enum class Desktop { Bare, WindowManager };

// The desktop, the depth of the screen in bits, and its size.
struct ViewerSetup {
  Desktop desktop;
  int depth;
  ScreenSize screen{XServer::kScreenWidth, XServer::kScreenHeight};
};

std::string setupName(const ViewerSetup& setup);
void PrintTo(const ViewerSetup& setup, std::ostream* out);

// The viewer running in an X server of its own, and what a test needs to
// watch and steer it: which frame it shows, real input, its exit.
class ViewerSession {
 public:
  explicit ViewerSession(const ViewerSetup& setup, const std::vector<std::string>& serverArguments = {});

  // Starts the program and waits until its window is shown. Returns false
  // if it was not in time. All a test can wait for where the window does
  // not fit on the screen. The program reaches the server by `display`
  // where one is given (a go-between's), else by the server's own.
  bool open(const char* program, const std::string& display = {});
  // Opens the program's window as above, waits until it shows a frame and
  // measures the start's pace. Returns false if no frame came in time.
  bool start(const char* program, const std::string& display = {});

  XServer& server() { return *server_; }
  TestDisplay& display() { return *display_; }
  // Closes the test's own connection, which would not outlive the server.
  void closeTestDisplay() { display_.reset(); }
  ChildProcess& viewer() { return *viewer_; }
  Window window() const { return window_; }
  int originX() const { return originX_; }  // the window's inner area on the screen
  int originY() const { return originY_; }

  static const ReferenceFrames& references();

  // The frame on screen now; none while none is recognised.
  std::optional<int> frame();
  // Polls until the frame on screen satisfies `wanted`; none after the limit.
  std::optional<int> waitForFrame(const std::function<bool(int)>& wanted);
  // Polls until one frame has stayed on screen for `still`, by default
  // the time of many passes.
  std::optional<int> waitForStillFrame(std::optional<std::chrono::milliseconds> still = std::nullopt);

  // The frames seen one after another while the playback runs, each
  // different from the one before, until `count` are seen or the limit.
  std::vector<int> watchFrames(std::size_t count);
  // The frames seen while the playback runs after a command, past those
  // that may have come before the command acted.
  std::vector<int> watchFramesAfterCommand();

  // Input at a position of the picture area, counted from its outer top
  // left corner, which is the window's inner top left corner.
  void moveToArea(int x, int y);
  void clickAt(int x, int y);
  void type(char character) { display_->typeCharacter(character); }

  // The wait status once the program has ended; none if it runs on.
  std::optional<int> waitForExit(std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

 private:
  // Watches the playback run at the start's slow pace and takes the time of
  // one pass from it, which a sanitizer build makes many times longer.
  void measureSlowPace();

  std::unique_ptr<XServer> server_;
  std::unique_ptr<TestDisplay> display_;
  std::unique_ptr<ChildProcess> viewer_;
  Window window_ = 0;
  int originX_ = 0;
  int originY_ = 0;
  std::chrono::milliseconds slowPass_{40};
};

// The frame `steps` frames forward of `frame` (back when negative), with
// the wrap between 23 and 0.
inline int forwardOf(int frame, int steps = 1) { return ((frame + steps) % 24 + 24) % 24; }

// Whether each frame in `seen` follows the one before it by a step in
// `direction` (1 forward, -1 back) of at most 11 frames: a busy machine may
// let the window show some frames between two grabs.
bool stepsGo(const std::vector<int>& seen, int direction);

// Whether the wait status is that of a normal exit with `code`.
bool exitedWith(const std::optional<int>& status, int code);

}  // namespace zuk
