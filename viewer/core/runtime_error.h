#pragma once

#include <string>

namespace zuk {

// What went wrong when the viewer has to stop with a run-time error. The
// program has no error handling of its own: every such error ends it.
enum class RuntimeErrorKind {
  PictureUnavailable,    // a holder could not give its picture
  PictureNotShown,       // the picture area refused a picture
  IndexOutOfRange,       // a frame index outside 0 to 23
  InvalidCharacterCode,  // a character code the conversion rejects
  FloatingPointFault,    // invalid operation, division by zero or overflow
  Arithmetic,            // integer overflow or division by zero in the motion state
  WindowOperation,       // closing the window failed
  WindowSystem,          // the window system reported an error or went away
};

struct RuntimeError {
  RuntimeErrorKind kind;
  std::string detail;  // what the failing call said, for the message
};

// The one-line message shown for `error`, without the program's name.
std::string describe(const RuntimeError& error);

}  // namespace zuk
