#pragma once

#include <cstdint>

namespace zuk {

// The events of the picture area `Picture1` that have handlers. The platform
// calls these only from inside `Platform::yieldToEvents`.
class PictureEvents {
 public:
  virtual ~PictureEvents() = default;

  // A key that produced a character; `keyAscii` is its code.
  virtual void Picture1KeyPress(std::int16_t keyAscii) = 0;
  // The pointer moved; `x` and `y` are in the area's own scale.
  virtual void Picture1MouseMove(std::int16_t button, std::int16_t shift, float x, float y) = 0;
  // A single click; a double-click arrives as a click and then a double-click.
  virtual void Picture1Click() = 0;
  virtual void Picture1DblClick() = 0;
};

}  // namespace zuk
