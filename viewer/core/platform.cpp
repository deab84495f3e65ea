#include "platform.h"

#include <cstdlib>

namespace zuk {

std::string Platform::characterText(std::int16_t code) {
  if (code < 0 || code > 255) {
    raiseRuntimeError({RuntimeErrorKind::InvalidCharacterCode, std::to_string(code)});
  }
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

// The ways out must not return; should an implementation return anyway,
// stopping here is safer than running on from a handler that meant to end.
void Platform::endProgram() {
  exitProgram();
  std::abort();
}

void Platform::raiseRuntimeError(const RuntimeError& error) {
  exitWithError(error);
  std::abort();
}

}  // namespace zuk
