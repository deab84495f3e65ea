#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"
#include "zorvane.h"

namespace zuk {

// How a scripted run of the window ended.
enum class Ending { ScriptDone, ProgramEnded, RuntimeErrorRaised };

// A platform whose yields deliver the events a test lists and whose picture
// area records what it was asked to show. The program end, the run-time
// error and the end of the script leave `zorvane::Activate` by exceptions,
// which `run` catches.
class ScriptedPlatform : public Platform {
 public:
  using Event = std::function<void(zorvane&)>;

  static constexpr int kLoadingYields = 23;

  // Events delivered by the yield numbered `yield` (0 to 22: the loading;
  // 23 onward: the pause after pass 1, 2, ...).
  void atYield(int yield, Event event) { script_[yield].push_back(std::move(event)); }
  // Events delivered in the pause before pass `pass` (2 and up), which that
  // pass is the first to see.
  void beforePass(int pass, Event event) { atYield(kLoadingYields + pass - 2, std::move(event)); }
  // The run ends with the yield that follows pass `passes`.
  void stopAfterPass(int passes) { lastYield_ = kLoadingYields + passes - 1; }

  // Runs the window's activation to its end and says how it ended.
  Ending run(zorvane& window);

  // The frames shown, in order: [0] by the activation, [p] by pass p.
  std::vector<int> shown;
  // Every platform call in order: "take N", "show F", "yield", "close", "end".
  std::vector<std::string> trace;
  std::optional<RuntimeError> error;

  // Faults to inject.
  std::optional<int> missingHolder;  // holder number whose picture is unavailable
  std::optional<int> refuseShowAt;   // index into `shown` at which showing fails
  bool refuseClose = false;

  void yieldToEvents() override;
  PictureRef holderPicture(int holder) override;
  bool setPicture(const PictureRef& picture) override;
  bool closeWindow() override;

 protected:
  void exitProgram() override;
  void exitWithError(const RuntimeError& error) override;

 private:
  zorvane* window_ = nullptr;
  std::map<int, std::vector<Event>> script_;
  int yields_ = 0;
  int lastYield_ = kLoadingYields + 20;
};

// Stands in for the spin of the pause's count: adds one to the counter its
// context points at.
inline void countIteration(void* counter) { ++*static_cast<long long*>(counter); }

// A window on a scripted platform, its pause counted instead of spun.
struct ScriptedViewer {
  ScriptedPlatform platform;
  long long iterations = 0;  // of the pause's count, over the run so far
  zorvane window{platform, {countIteration, &iterations}};

  Ending run() { return platform.run(window); }
};

// Shorthands for the tagged literals the tests compare with.
inline TaggedValue i16(std::int16_t value) { return TaggedValue::int16(value); }
inline TaggedValue single(float value) { return TaggedValue::single(value); }

}  // namespace zuk
