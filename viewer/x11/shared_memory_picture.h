#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include "frame_picture.h"

// A frame that lies in the shared-memory segment attached to the X server:
// the server copies it from there with XShmPutImage, so no pixel travels
// through the connection.
class SharedMemoryPicture final : public FramePicture {
 public:
  // `pixels` lies in the segment of `segment`, rows of `rowBytes` bytes.
  SharedMemoryPicture(Display* display, Visual* visual, int depth, XShmSegmentInfo* segment, char* pixels,
                      int width, int height, int rowBytes);

  void draw(Display* display, Drawable target, GC gc, int x, int y, unsigned width,
            unsigned height) const override;
  void release(Display* display) override;

 private:
  XImage* image_;
};
