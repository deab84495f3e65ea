#pragma once

#include <X11/Xlib.h>

#include "picture.h"

// A decoded frame, held ready for the X server to show: drawing it decodes
// and converts nothing.
class FramePicture : public Picture {
 public:
  FramePicture(int width, int height) : width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  // Draws the picture's top left `width` by `height` pixels at (`x`, `y`)
  // of `target`.
  virtual void draw(Display* display, Drawable target, GC gc, int x, int y, unsigned width,
                    unsigned height) const = 0;

  // Frees what the picture holds on the X server and in the client.
  virtual void release(Display* display) = 0;

 private:
  int width_;
  int height_;
};
