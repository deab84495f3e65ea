/*
 * Uploads a frame once into a server pixmap through a client-side XImage that borrows the caller's
 * pixels, then shows it by copying the pixmap. Release frees the pixmap, and a second release does
 * nothing.
 */
#include "pixmap_picture.h"

#include <X11/Xutil.h>

PixmapPicture::PixmapPicture(Display* display, Drawable screenOf, Visual* visual, int depth,
                             const std::uint8_t* pixels, int width, int height, int rowBytes)
    : FramePicture(width, height),
      pixmap_(XCreatePixmap(display, screenOf, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            static_cast<unsigned>(depth))) {
  // XPutImage only reads the pixels; the image type merely has no const.
  char* data = const_cast<char*>(reinterpret_cast<const char*>(pixels));
  // Offset 0 and 32-bit row padding, but rowBytes is given outright, so each row is read from the
  // caller's own stride.
  XImage* image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, data,
                               static_cast<unsigned>(width), static_cast<unsigned>(height), 32, rowBytes);
  GC gc = XCreateGC(display, pixmap_, 0, nullptr);
  XPutImage(display, pixmap_, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
            static_cast<unsigned>(height));
  XFreeGC(display, gc);
  image->data = nullptr;  // the pixels are the caller's
  XDestroyImage(image);
}

void PixmapPicture::draw(Display* display, Drawable target, GC gc, int x, int y, unsigned width,
                         unsigned height) const {
  // Copies from the pixmap's top-left corner; a width or height below the picture's clips it to
  // the target area.
  XCopyArea(display, pixmap_, target, gc, 0, 0, width, height, x, y);
}

void PixmapPicture::release(Display* display) {
  if (pixmap_ != None) {
    XFreePixmap(display, pixmap_);
    pixmap_ = None;
  }
}
