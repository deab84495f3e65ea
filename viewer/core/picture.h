#pragma once

#include <memory>

namespace zuk {

// A picture that the platform decoded and holds ready to show, known by the
// index of its frame. The window's logic never looks inside one: it only
// passes references around. A platform knows its own pictures by their
// address, so a picture made elsewhere is never taken for one of them.
class Picture final {
 public:
  explicit Picture(int frame) : frame_(frame) {}

  int frame() const { return frame_; }

 private:
  int frame_;
};

// A counted reference: the holder, its slot in the frame store and the
// picture area share one picture, and no image data is copied.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace zuk
