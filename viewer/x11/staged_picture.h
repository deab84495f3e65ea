#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "frame_picture.h"
#include "shared_memory_stage.h"

// A frame in the program's memory, shown through the shared-memory stage.
class StagedPicture final : public FramePicture {
 public:
  // `pixels`: in the visual's format, rows of `rowBytes`; they must outlive
  // the picture.
  StagedPicture(SharedMemoryStage& stage, const std::uint8_t* pixels, int width, int height, int rowBytes)
      : FramePicture(width, height), stage_(stage), pixels_(pixels), rowBytes_(rowBytes) {}

  void draw(Display*, Drawable target, GC gc, int x, int y, unsigned width, unsigned height) const override {
    stage_.show(target, gc, pixels_, rowBytes_, x, y, width, height);
  }
  void release(Display*) override {}

 private:
  SharedMemoryStage& stage_;
  const std::uint8_t* pixels_;
  int rowBytes_;
};
