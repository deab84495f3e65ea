/*
 * Wraps pixels already in the shared segment in an XShmCreateImage image, so drawing is a single
 * XShmPutImage. Release clears the image's data pointer before destroying it, which leaves the
 * segment's memory untouched.
 */
#include "shared_memory_picture.h"

#include <X11/Xutil.h>

SharedMemoryPicture::SharedMemoryPicture(Display* display, Visual* visual, int depth,
                                         XShmSegmentInfo* segment, char* pixels, int width, int height,
                                         int rowBytes)
    : FramePicture(width, height),
      image_(XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, segment,
                             static_cast<unsigned>(width), static_cast<unsigned>(height))) {
  image_->data = pixels;
  // Set after creation, since XShmCreateImage computes its own row length, which may differ from
  // the stride the pixels were laid out with.
  image_->bytes_per_line = rowBytes;
}

void SharedMemoryPicture::draw(Display* display, Drawable target, GC gc, int x, int y, unsigned width,
                               unsigned height) const {
  XShmPutImage(display, target, gc, image_, 0, 0, x, y, width, height, False);
}

void SharedMemoryPicture::release(Display*) {
  if (image_ != nullptr) {
    image_->data = nullptr;  // the pixels belong to the segment, not to the image
    XDestroyImage(image_);
    image_ = nullptr;
  }
}
