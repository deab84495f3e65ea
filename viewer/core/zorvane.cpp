#include "zorvane.h"

#include <string>

#include "count.h"
#include "pace_counts.h"
#include "pace_product.h"

namespace zuk {

namespace {

constexpr TaggedValue i16(std::int16_t value) { return TaggedValue::int16(value); }

constexpr std::int16_t kEscape = 27;

}  // namespace

void zorvane::Activate() {
  try {
    loadFrames();
    // The starting motion, written after the loading so that it replaces
    // whatever a handler wrote into n or k meanwhile.
    n = i16(1);
    k = kStartPace;
    hl = i16(0);
    v1 = i16(23);
    v2 = i16(24);
    for (;;) {
      pass();
    }
  } catch (const ArithmeticError& error) {
    platform_.raiseRuntimeError({RuntimeErrorKind::Arithmetic, error.what()});
  }
}

// Frame 0 is shown before any event gets through; the other 23 are taken
// one by one with a yield after each, so the window answers while it loads.
void zorvane::loadFrames() {
  frames[0] = platform_.holderPicture(1);
  show(frames[0]);
  for (int slot = 1; slot < window_facts::kFrameCount; ++slot) {
    frames[slot] = platform_.holderPicture(slot + 1);
    platform_.yieldToEvents();
  }
}

// One pass of the playback loop: act on the command, move the frame index,
// show the frame and pause.
void zorvane::pass() {
  if (n == i16(-1)) {  // begin running backward: one frame back now, one more below
    l = (l + v1) % v2;
    mm = i16(0);
    m = i16(1);
    n = i16(1);
  }
  if (n == i16(3)) {  // begin running forward: one frame forward now, one more below
    l = (l + i16(1)) % v2;
    m = i16(0);
    mm = i16(1);
    n = i16(1);
  }
  if (n == i16(-2)) {  // step back, or stop in place while a flag is set
    l = (((l + v1) + m) + mm) % v2;
    mm = i16(0);
    m = i16(0);
    n = i16(0);
  }
  if (n == i16(2)) {  // step forward, or stop in place while a flag is set
    l = (((l + i16(1)) - m) - mm) % v2;
    mm = i16(0);
    m = i16(0);
    n = i16(0);
  }
  const bool moving = n != i16(0);
  const bool forward = m == i16(0);
  if (moving && forward) {
    l = (l + n) % v2;
  }
  if (m == i16(1)) {
    l = (l + v1) % v2;
  }
  const std::int32_t index = (l + (hl * v2)).toInt32();
  if (index < 0 || index >= window_facts::kFrameCount) {
    platform_.raiseRuntimeError({RuntimeErrorKind::IndexOutOfRange, std::to_string(index)});
  }
  show(frames[static_cast<std::size_t>(index)]);
  delay();
}

// The pause after each frame: a busy count from 0 up to k, then one yield.
// The count is the only pacing, so the pace follows k and the processor.
void zorvane::delay() {
  countTo(k, iterationWork_);
  platform_.yieldToEvents();
}

void zorvane::show(const PictureRef& picture) {
  if (!platform_.setPicture(picture)) {
    platform_.raiseRuntimeError({RuntimeErrorKind::PictureNotShown, {}});
  }
}

void zorvane::Picture1KeyPress(std::int16_t keyAscii) {
  if (keyAscii == kEscape) {
    quit();
  }
  const std::string text = platform_.characterText(keyAscii);
  if (text == "-") {
    n = i16(-1);
  }
  if (text == "+" || text == ",") {
    n = i16(3);
  }
  if (text == "/") {
    n = i16(-2);
  }
  if (text == "*" || text == "." || text == " ") {
    n = i16(2);
  }
}

// Normal mode: the position sets the pace. Manual mode: a fixed pace, and
// each move steps one frame, forward unless the pointer went up.
void zorvane::Picture1MouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
  if (nm == i16(0)) {
    const CheckedSingle pace = paceProduct(x, y);
    if (pace.faulted) {
      platform_.raiseRuntimeError({RuntimeErrorKind::FloatingPointFault, "mouse pace"});
    }
    k = TaggedValue::single(pace.value);
  }
  if (nm != i16(0)) {
    k = kManualPace;
    n = TaggedValue::single(y) >= yyy ? i16(2) : i16(-2);
    yyy = TaggedValue::single(y);
  }
}

// Switches manual mode, saving the motion on the way in and putting it back
// on the way out.
void zorvane::Picture1Click() {
  if (nm == i16(0)) {
    n1 = n;
    mm1 = mm;
    m1 = m;
  }
  nm = (nm + i16(1)) % i16(2);
  if (nm == i16(0)) {
    n = n1;
    mm = mm1;
    m = m1;
  }
}

void zorvane::Picture1DblClick() { quit(); }

void zorvane::quit() {
  if (!platform_.closeWindow()) {
    platform_.raiseRuntimeError({RuntimeErrorKind::WindowOperation, "close"});
  }
  platform_.endProgram();
}

}  // namespace zuk
