// ZUK-rack VCR: builds window `zorvane` from its description and starts it.
#include <exception>

#include "die.h"
#include "embedded_frames.h"
#include "program_icon.h"
#include "window_description.h"
#include "x11_start.h"
#include "zorvane.h"

namespace {

WindowDescription describeWindow() {
  return {
      .title = "   ZUK-rack VCR  (vibration-free as six-in-line, long dwell at TDC, low slider speed)"
               "       Use:  . , + - / * mouse , .      ESC to Quit",
      .innerWidth = 703,
      .innerHeight = 702,
      .areaHeight = 768,
      .edgeWidth = 2,
      .holderPictures = embeddedFrames(),
      .icon = programIcon(),
  };
}

}  // namespace

int main() {
  try {
    X11Platform platform = startX11Platform(describeWindow());
    zorvane window(platform);
    platform.setEvents(window);
    platform.show();
    window.Activate();
  } catch (const std::exception& error) {
    // A start that failed (no display, a bad frame, no memory for the
    // frames, no thread), or a failure of the C++ run-time later on.
    die(error.what());
  }
}
