/*
 * Builds the one-line message for a run-time error from a fixed title for each kind, plus the
 * detail when there is one.
 */
#include "runtime_error.h"

namespace zuk {

namespace {

const char* title(RuntimeErrorKind kind) {
  switch (kind) {
    case RuntimeErrorKind::PictureUnavailable: return "picture unavailable";
    case RuntimeErrorKind::PictureNotShown: return "picture not shown";
    case RuntimeErrorKind::IndexOutOfRange: return "frame index out of range";
    case RuntimeErrorKind::InvalidCharacterCode: return "invalid character code";
    case RuntimeErrorKind::FloatingPointFault: return "floating-point fault";
    case RuntimeErrorKind::Arithmetic: return "arithmetic error";
    case RuntimeErrorKind::WindowOperation: return "window operation failed";
    case RuntimeErrorKind::WindowSystem: return "window system error";
  }
  // Reached only for a value outside the enumerators, since every named kind returns above.
  return "unknown error";
}

}  // namespace

std::string describe(const RuntimeError& error) {
  std::string text = "run-time error: ";
  text += title(error.kind);
  // An empty detail adds no separator, so a PictureNotShown error reads just "run-time error:
  // picture not shown".
  if (!error.detail.empty()) {
    text += ": ";
    text += error.detail;
  }
  return text;
}

}  // namespace zuk
