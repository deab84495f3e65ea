#pragma once

#include <cstdint>
#include <string>

#include "picture.h"
#include "runtime_error.h"

namespace zuk {

// Everything the window's logic needs from the window system and the
// run-time. The X11 layer implements it for real; tests use a scripted double.
class Platform {
 public:
  virtual ~Platform() = default;

  // Processes every pending window event in order, delivering each to its
  // handler, repaints what needs it, and returns once the picture last set is
  // on screen. Does not return when a handler ends the program.
  virtual void yieldToEvents() = 0;

  // The picture of holder `holder` (1 to 24; holder N is `ImageN` and holds
  // frame N - 1), shared, not copied. On failure raises the run-time error.
  virtual PictureRef holderPicture(int holder) = 0;

  // Makes `Picture1` show `picture`. Returns false if it could not; the
  // caller tests the status at once.
  [[nodiscard]] virtual bool setPicture(const PictureRef& picture) = 0;

  // The one-character text of a character code in the system's character
  // set, Latin-1: codes 0 to 255 always convert; any other code raises the
  // run-time error.
  std::string characterText(std::int16_t code);

  // Closes the window and releases its pictures. Returns false if the window
  // system refused.
  [[nodiscard]] virtual bool closeWindow() = 0;

  // Ends the program at once with success. Never returns.
  [[noreturn]] void endProgram();

  // Shows `error` and ends the program with a failure status. Never returns.
  [[noreturn]] void raiseRuntimeError(const RuntimeError& error);

 protected:
  // The two ways out, as an implementation provides them. Neither may
  // return; a test double may leave by throwing.
  virtual void exitProgram() = 0;
  virtual void exitWithError(const RuntimeError& error) = 0;
};

}  // namespace zuk
