// ZUK-rack VCR: builds window `zorvane` from its description and starts it.
#include <exception>

#include "die.h"
#include "embedded_frames.h"
#include "program_icon.h"
#include "window_description.h"
#include "window_facts.h"
#include "x11_start.h"
#include "zorvane.h"

namespace {

WindowDescription describeWindow() {
  return {
      .title = std::string(window_facts::kTitle),
      .innerWidth = window_facts::kInnerWidth,
      .innerHeight = window_facts::kInnerHeight,
      .areaHeight = window_facts::kAreaHeight,
      .edgeWidth = window_facts::kEdgeWidth,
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
