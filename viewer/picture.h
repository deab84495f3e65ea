#pragma once

#include <memory>

// A picture that the platform decoded and holds ready to show. The window's
// logic never looks inside one: it only passes references around.
class Picture {
 public:
  virtual ~Picture() = default;
};

// A counted reference: the holder, its slot in the frame store and the
// picture area share one picture, and no image data is copied.
using PictureRef = std::shared_ptr<const Picture>;
