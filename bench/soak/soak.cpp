// The soak: the viewer in an X server of its own under ten minutes of
// random input, then ESC. Reports the viewer's resident memory (at the end
// of the first minute, at the end, and its peak), the frames it showed a
// second as seen on the screen, and any error, unexpected exit or growth of
// memory after the first minute.
//
//   soak [--seconds N] [--seed N]      (default 600 seconds)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "child_process.h"
#include "frame_files.h"
#include "frame_row_watch.h"
#include "process_memory.h"
#include "random_input.h"
#include "soak_config.h"
#include "window_facts.h"
#include "window_finder.h"
#include "x_server.h"

namespace zuk {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

using window_facts::kEdgeWidth;
using window_facts::kInnerHeight;
using window_facts::kInnerWidth;
// The resident size read on the first per-second sample at or past this mark becomes the baseline
// that later growth is measured against.
constexpr seconds kFirstMinute{60};
// The loop aims at one input step and one screen sample a millisecond on an absolute schedule;
// when a pass runs long, sleep_until returns at once until the schedule is caught up.
constexpr milliseconds kSampleEvery{1};
constexpr long kGrowthAllowanceKib = 256;  // a few pages of the C library's own bookkeeping

// Counts X errors on this connection instead of leaving them to Xlib's default handler; the count
// is printed but does not enter the clean verdict.
long xErrors = 0;
int countXError(Display*, XErrorEvent*) {
  ++xErrors;
  return 0;
}

struct Options {
  long seconds = 600;
  unsigned seed = 0;
};

// Arguments are read as name and value pairs; a last name without a value is skipped, and a bad
// number makes stol or stoul throw, which main reports. The default seed comes from the steady
// clock, and it is printed so a run can be repeated with --seed.
Options readOptions(int argc, char** argv) {
  Options options;
  options.seed = static_cast<unsigned>(Clock::now().time_since_epoch().count());
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--seconds") {
      options.seconds = std::stol(argv[i + 1]);
    } else if (name == "--seed") {
      options.seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    } else {
      throw std::runtime_error("usage: soak [--seconds N] [--seed N]");
    }
  }
  return options;
}

// Frame changes seen on the screen, and the frames stepped through: a
// change of d frames between two samples counts the shorter way round.
struct FrameCount {
  // Counts every sample, the ones that matched no frame, the frame changes and the frames stepped
  // through.
  long samples = 0;
  long unmatched = 0;
  long changes = 0;
  long steps = 0;
  std::optional<int> last;

  void add(std::optional<int> frame) {
    ++samples;
    // A sample matching no frame leaves `last` as it was, so the next change is measured from the
    // last frame recognised.
    if (!frame) {
      ++unmatched;
      return;
    }
    if (last && *frame != *last) {
      // Adding kFrameCount keeps the remainder non-negative; with 24 frames, say, going from 1 to
      // 23 gives forward 22, counted as 2 steps back.
      const int forward = (*frame - *last + kFrameCount) % kFrameCount;
      ++changes;
      steps += std::min(forward, kFrameCount - forward);
    }
    last = frame;
  }
};

// XSync sends both events and waits for the server to take them, so the viewer's exit is polled
// only after ESC has gone out.
void pressEscape(Display* display) {
  const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
  XTestFakeKeyEvent(display, escape, True, CurrentTime);
  XTestFakeKeyEvent(display, escape, False, CurrentTime);
  XSync(display, False);
}

// Runs the X server, starts the viewer on it, waits for its window and a recognised frame, drives
// random input while sampling the screen, memory and exit status, then releases everything, sends
// ESC, waits for the exit and prints a report and a verdict.
int soak(const Options& options) {
  std::cout << "soak: " << options.seconds << " s of random input, seed " << options.seed << "\n";
  XServer server;
  ChildProcess viewer({soak_config::kViewer}, {"DISPLAY=" + server.display()});
  Display* display = XOpenDisplay(server.display().c_str());
  if (display == nullptr) {
    throw std::runtime_error("cannot connect to " + server.display());
  }
  // Installed once the connection exists, so every later X error on it is only counted.
  XSetErrorHandler(countXError);
  const std::optional<Window> found = waitForWindow(display, std::string(window_facts::kTitle), viewer, seconds(20));
  if (!found) {
    const auto ended = viewer.status();
    throw std::runtime_error(ended ? "the viewer ended before its window showed: " + describeStatus(*ended)
                                   : std::string("the viewer's window did not show in time"));
  }
  const Window window = *found;
  int left = 0;
  int top = 0;
  Window child = None;
  // Gives the window's top left on the root window, which places both the screen watch and the
  // random input.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);

  std::vector<std::vector<std::uint8_t>> frames;
  frames.reserve(kFrameCount);
  for (int frame = 0; frame < kFrameCount; ++frame) {
    frames.push_back(framePixels(frame));
  }
  // The watched row starts kEdgeWidth inside the window and is kEdgeWidth narrower on each side.
  FrameRowWatch watch(display, left + kEdgeWidth, top + kEdgeWidth, kInnerWidth - 2 * kEdgeWidth, frames);
  const auto shown = Clock::now() + seconds(20);
  // Input starts only after a frame is recognised, or after 20 s if none is.
  while (!watch.sample() && Clock::now() < shown) {
    std::this_thread::sleep_for(milliseconds(5));
  }
  RandomInput input(display, left, top, kInnerWidth, kInnerHeight, options.seed);

  FrameCount count;
  std::optional<long> firstMinuteKib;
  long mostAfterFirstMinuteKib = 0;
  ProcessMemory memory;
  const auto start = Clock::now();
  const auto end = start + seconds(options.seconds);
  auto nextSample = start;
  long nextMemorySecond = 0;
  std::optional<std::string> failure;
  while (Clock::now() < end && !failure) {
    const auto now = Clock::now();
    input.act(now);
    count.add(watch.sample());
    // Memory is read on the first pass of each new second; a failed read keeps the previous
    // figures.
    const long second = std::chrono::duration_cast<seconds>(now - start).count();
    if (second >= nextMemorySecond) {
      const auto read = readProcessMemory(viewer.pid());
      if (read) {
        memory = *read;
      }
      if (second >= kFirstMinute.count() && !firstMinuteKib) {
        firstMinuteKib = memory.residentKib;
      }
      // The maximum is tracked only from the baseline sample on, so start-up growth is not
      // counted.
      if (firstMinuteKib) {
        mostAfterFirstMinuteKib = std::max(mostAfterFirstMinuteKib, memory.residentKib);
      }
      // A minute line is printed only when a memory sample falls exactly on a multiple of 60 s; a
      // pass that stalls across that second skips the line.
      if (second % 60 == 0) {
        std::cout << "  minute " << second / 60 << ": resident " << memory.residentKib << " KiB, " << count.changes
                  << " frame changes seen so far" << std::endl;
      }
      nextMemorySecond = second + 1;
    }
    // An exit during the soak ends the loop at once and later skips ESC.
    if (const auto status = viewer.status()) {
      failure = "the viewer ended during the soak: " + describeStatus(*status);
    }
    nextSample += kSampleEvery;
    std::this_thread::sleep_until(nextSample);
  }
  // Measured before the release and ESC, so the rates cover only the input span.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  // Keys and buttons are let go and the viewer gets 200 ms before the final memory read.
  input.releaseAll();
  std::this_thread::sleep_for(milliseconds(200));
  if (const auto last = readProcessMemory(viewer.pid())) {
    memory = *last;
  }
  const auto escapeTime = Clock::now();
  // Taken before ESC, so an exit during the soak keeps its own status and no ESC is sent.
  std::optional<int> status = viewer.status();
  if (!failure) {
    pressEscape(display);
    status = viewer.waitForExit(seconds(10));
  }
  // Printed only when the viewer exited after ESC without an earlier failure.
  const double quitMs = std::chrono::duration<double, std::milli>(Clock::now() - escapeTime).count();
  XCloseDisplay(display);
  // Read after the viewer has ended or was given up on.
  const std::string errors = viewer.standardError();

  std::cout << "input:";
  for (const auto& [kind, number] : input.counts()) {
    std::cout << " " << kind << " " << number << ";";
  }
  std::cout << "\nframes: " << count.samples << " screen samples in " << elapsed << " s ("
            << static_cast<double>(count.samples) / elapsed << " a second), " << count.unmatched
            << " matching no frame; " << count.changes << " changes seen ("
            << static_cast<double>(count.changes) / elapsed << " a second), " << count.steps
            << " frames stepped through (" << static_cast<double>(count.steps) / elapsed << " a second)\n";
  std::cout << "memory: resident " << firstMinuteKib.value_or(-1) << " KiB after the first minute, "
            << memory.residentKib << " KiB at the end, at most " << mostAfterFirstMinuteKib
            << " KiB after the first minute; peak " << memory.peakKib << " KiB\n";
  std::cout << "exit: " << (status ? describeStatus(*status) : std::string("still running 10 s after ESC"));
  if (status && !failure) {
    std::cout << ", " << quitMs << " ms after ESC";
  }
  std::cout << "\nstandard error of the viewer: " << (errors.empty() ? "empty" : "\n" + errors) << "\n";
  std::cout << "X errors on the soak's own connection: " << xErrors << "\n";

  // With a baseline of 10000 KiB, a later maximum of 10300 KiB exceeds 10256 and counts as growth.
  const bool grew = firstMinuteKib && mostAfterFirstMinuteKib > *firstMinuteKib + kGrowthAllowanceKib;
  // Clean needs a normal exit with code 0, empty standard error, no growth, every sample matching
  // a frame, and no failure during the soak.
  const bool clean = !failure && status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 && errors.empty() && !grew &&
                     count.unmatched == 0;
  if (failure) {
    std::cout << *failure << "\n";
  }
  std::cout << (clean ? "soak: clean" : "soak: FAILED") << std::endl;
  return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

}  // namespace zuk

int main(int argc, char** argv) {
  try {
    return zuk::soak(zuk::readOptions(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << "soak: " << error.what() << std::endl;
    return EXIT_FAILURE;
  }
}
