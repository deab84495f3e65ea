#include "x11_start.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "double_click_settings.h"
#include "frame_decoding.h"
#include "opening_area.h"
#include "shared_memory_stage.h"
#include "startup_error.h"
#include "visual.h"
#include "window_atoms.h"
#include "x11_errors.h"

namespace zuk {

namespace {

// The connection to the X server that DISPLAY names, its errors made fatal.
DisplayConnection connectToDisplay() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    throw StartupError("no display: DISPLAY is not set");
  }
  DisplayConnection display(XOpenDisplay(name));
  if (!display) {
    throw StartupError(std::string("cannot open display \"") + name + "\": no X server there accepted the connection");
  }
  installFatalXErrorHandlers();
  return display;
}

}  // namespace

// The frames decode on the other processors from the first line to the
// finish, while this thread connects and prepares: every round trip to the
// server before the window is made (the visual, the desktop's settings, the
// monitors, the atoms that name the window's properties, the stage) is made
// meanwhile. What keeps the start
// short: the frame memory's huge pages (some 500 times fewer page faults
// than 4 KiB pages, which virtual machines make slow); the first decoding
// thread starting the others, so this thread connects at once (starting
// seven threads took it 3 to 8 ms); and the stage's pages mapped in one call
// (under 1 ms, where writing them page by page took 6 to 8) and put through
// a scratch pixmap, so the server maps them now rather than at frame 0
// (which that delayed by 5 to 7 ms).
X11Platform startX11Platform(const WindowDescription& description) {
  FrameDecoding decoding(description.holderPictures);
  DisplayConnection display = connectToDisplay();
  const int screen = DefaultScreen(display.get());
  const VisualChoice visual = chooseVisual(display.get(), screen);
  const PixelFormat format = visualFormat(display.get(), visual.visual, visual.depth);
  const DoubleClick doubleClick = readDoubleClickSettings(display.get(), screen);
  const ScreenArea openingArea = readOpeningArea(display.get(), screen);
  const WindowAtoms atoms = internWindowAtoms(display.get());
  const AreaScale inner = description.innerPart();
  auto stage = std::make_unique<SharedMemoryStage>(display.get(), visual.visual, visual.depth, inner.partWidth,
                                                   inner.partHeight);
  DecodedFrames frames = decoding.finish(format);
  X11Window window(display.get(), screen, visual, format, openingArea, atoms, description);
  FrameProjector projector(display.get(), window, visual, inner, std::move(frames), std::move(stage));
  return X11Platform(std::move(display), std::move(window), std::move(projector), format, doubleClick, description);
}

}  // namespace zuk
