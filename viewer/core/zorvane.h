#pragma once

#include <array>
#include <cstdint>

#include "iteration_work.h"
#include "picture.h"
#include "picture_events.h"
#include "platform.h"
#include "tagged_value.h"
#include "window_facts.h"

namespace zuk {

// The viewer's one window: its motion state, the frame store, the activation
// with the endless playback loop, the pause between frames, and the handlers
// of its picture area `Picture1`. It reaches the world only through
// `Platform`; the handlers run only inside `Platform::yieldToEvents`.
class zorvane final : public PictureEvents {
 public:
  explicit zorvane(Platform& platform, IterationWork iterationWork = kSpinWork)
      : platform_(platform), iterationWork_(iterationWork) {}

  // Fills the frame store, showing frame 0 at once, sets the starting
  // motion and plays forever. Ends only with the program.
  [[noreturn]] void Activate();

  void Picture1KeyPress(std::int16_t keyAscii) override;
  void Picture1MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void Picture1Click() override;
  [[noreturn]] void Picture1DblClick() override;

  // The motion state, shared by the loop and the handlers; every variable
  // starts empty.
  TaggedValue k;   // count of the pause after each frame
  TaggedValue l;   // frame index, 0 to 23
  TaggedValue m;   // 1 while running backward
  TaggedValue mm;  // 1 while running forward after a run-forward key
  TaggedValue n;   // motion command: 1 run, 0 stop, -1/3 begin back/forward, -2/2 step back/forward
  TaggedValue m1;  // m, mm and n as they were when manual mode began
  TaggedValue mm1;
  TaggedValue n1;
  TaggedValue nm;   // manual mode: 1 on, 0 or empty off
  TaggedValue yyy;  // mouse Y of the last move in manual mode
  TaggedValue hl;   // always 0: multiplier of v2 in the frame index
  TaggedValue v1;   // 23: added to l to go one frame back
  TaggedValue v2;   // 24: the number of frames

  // The frame store: slot i holds the picture of holder i + 1.
  std::array<PictureRef, window_facts::kFrameCount> frames;

 private:
  void loadFrames();
  void pass();
  void delay();
  void show(const PictureRef& picture);
  [[noreturn]] void quit();

  Platform& platform_;
  IterationWork iterationWork_;
};

}  // namespace zuk
