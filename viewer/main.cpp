// ZUK-rack VCR: builds window `zorvane` from its description and starts it.
#include <exception>

#include "die.h"
#include "program_window_description.h"
#include "x11_start.h"
#include "zorvane.h"

int main() {
  try {
    zuk::X11Platform platform = zuk::startX11Platform(zuk::programWindowDescription());
    zuk::zorvane window(platform);
    platform.setEvents(window);
    platform.show();
    window.Activate();
  } catch (const std::exception& error) {
    // A start that failed (no display, a bad frame, no memory for the
    // frames, no thread), or a failure of the C++ run-time later on.
    zuk::die(error.what());
  }
}
