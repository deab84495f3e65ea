/*
 * Implements the scripted platform that drives a window through a test. `run` keeps the window and
 * calls its activation, turning the three local exception types into an `Ending`. Each yield
 * records "yield", delivers the events scripted for its number, and throws `ScriptDone` once that
 * number reaches `lastYield_`. The picture, show and close calls append to `trace` and obey the
 * injected faults, and both exits leave the activation by throwing.
 */
#include "scripted_platform.h"

#include <memory>

namespace zuk {

namespace {

struct ScriptDone {};
struct ProgramEnded {};
struct RuntimeErrorRaised {};

}  // namespace

Ending ScriptedPlatform::run(zorvane& window) {
  // `window_` must be set before the activation starts, since every scripted event is handed
  // `*window_`.
  window_ = &window;
  try {
    window.Activate();
  } catch (const ScriptDone&) {
    return Ending::ScriptDone;
  } catch (const ProgramEnded&) {
    return Ending::ProgramEnded;
  } catch (const RuntimeErrorRaised&) {
    return Ending::RuntimeErrorRaised;
  }
}

void ScriptedPlatform::yieldToEvents() {
  trace.emplace_back("yield");
  // Post-increment numbers the first yield 0, matching `atYield`; with the default `lastYield_` of
  // 23 + 20 = 43, yield 43 is the last.
  const int yield = yields_++;
  if (const auto events = script_.find(yield); events != script_.end()) {
    for (const Event& event : events->second) {
      event(*window_);
    }
  }
  // The last yield's events are delivered before the throw, so they still take effect.
  if (yield == lastYield_) {
    throw ScriptDone{};
  }
}

PictureRef ScriptedPlatform::holderPicture(int holder) {
  trace.push_back("take " + std::to_string(holder));
  if (holder == missingHolder) {
    raiseRuntimeError({RuntimeErrorKind::PictureUnavailable, "holder " + std::to_string(holder)});
  }
  // For example, holder 5 gives a picture of frame 4.
  return std::make_shared<Picture>(holder - 1);  // holder N gives frame N - 1
}

bool ScriptedPlatform::setPicture(const PictureRef& picture) {
  // An empty `refuseShowAt` never equals a size; with 2, the third show fails and nothing is
  // traced or recorded.
  if (static_cast<int>(shown.size()) == refuseShowAt) {
    return false;
  }
  const int frame = picture->frame();
  trace.push_back("show " + std::to_string(frame));
  shown.push_back(frame);
  return true;
}

bool ScriptedPlatform::closeWindow() {
  trace.emplace_back("close");
  return !refuseClose;
}

void ScriptedPlatform::exitProgram() {
  trace.emplace_back("end");
  throw ProgramEnded{};
}

void ScriptedPlatform::exitWithError(const RuntimeError& raised) {
  error = raised;
  throw RuntimeErrorRaised{};
}

}  // namespace zuk
