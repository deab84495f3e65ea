#include "shared_memory_stage.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstring>
#include <utility>

#include "x11_errors.h"
#include "x_owners.h"

namespace zuk {

namespace {

// Two pixel values unlike each other and unlike zeroed memory at every
// depth, written where the server must find them.
constexpr unsigned long kFirstMark = 0x5AC3A5;
constexpr unsigned long kLastMark = 0xA53C5A;

}  // namespace

void SharedMemoryStage::ImageFree::operator()(XImage* image) const {
  image->data = nullptr;
  XDestroyImage(image);
}

SharedMemoryStage::SharedMemoryStage(Display* display, Visual* visual, int depth, int width, int height)
    : display_(display) {
  if (!XShmQueryExtension(display_)) {
    return;
  }
  const auto rows = static_cast<unsigned>(height);
  const auto bits = static_cast<unsigned>(depth);
  image_.reset(XShmCreateImage(display_, visual, bits, ZPixmap, nullptr, nullptr, static_cast<unsigned>(width), rows));
  if (!image_) {
    return;
  }
  const std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * rows;
  use(ServerSharedMemory::passDescriptor(display_, bytes));
  if (memory_) {
    warmServerMapping(rows, bits);
    return;
  }
  use(ServerSharedMemory::attachSegment(display_, bytes));
  if (memory_ && !serverSeesStage(rows, bits)) {
    memory_.reset();
  }
}

// The image's pixels are the shared memory, and its record names the
// memory to XShmPutImage.
void SharedMemoryStage::use(std::unique_ptr<ServerSharedMemory> memory) {
  memory_ = std::move(memory);
  if (memory_) {
    image_->data = memory_->data();
    image_->obdata = reinterpret_cast<char*>(&memory_->segment());
  }
}

// Marks the first and the last pixel of the stage's first column, has the
// server put that column into a scratch pixmap and reads it back: only a
// server that maps these very pages shows both marks. One that attached
// another segment of the same id shows other pixels, or refuses the put
// where that segment is too small. Reading the column also makes the server
// map every page now, as warmServerMapping does.
bool SharedMemoryStage::serverSeesStage(unsigned height, unsigned depth) {
  const unsigned long depthMask = depth >= 32 ? ~0UL : (1UL << depth) - 1;
  const unsigned long first = kFirstMark & depthMask;
  const unsigned long last = kLastMark & depthMask;
  const int lastRow = static_cast<int>(height) - 1;
  XPutPixel(image_.get(), 0, 0, first);
  XPutPixel(image_.get(), 0, lastRow, last);
  bool seen = false;
  {
    XErrorTrap trap(display_);
    const PixmapOwner column = putFirstColumn(height, depth);
    XImage* back = XGetImage(display_, column.get(), 0, 0, 1, height, AllPlanes, ZPixmap);
    if (back != nullptr) {
      seen = XGetPixel(back, 0, 0) == first && XGetPixel(back, 0, lastRow) == last;
      XDestroyImage(back);
    }
    seen = !trap.failed() && seen;
  }
  XPutPixel(image_.get(), 0, 0, 0);
  XPutPixel(image_.get(), 0, lastRow, 0);
  return seen;
}

// The server maps the shared pages only as it first reads them, a few
// milliseconds that would delay frame 0. Reading one column of the stage
// into a scratch pixmap makes it map them all now, while the frames decode:
// every row is shorter than a page, so the column touches every page. Not
// waited for.
void SharedMemoryStage::warmServerMapping(unsigned height, unsigned depth) {
  putFirstColumn(height, depth);  // the pixmap goes at once, after the put
  XFlush(display_);
}

// Asks the server to put the stage's first column into a new pixmap one
// pixel wide, which the caller owns.
PixmapOwner SharedMemoryStage::putFirstColumn(unsigned height, unsigned depth) {
  PixmapOwner column(display_, XCreatePixmap(display_, DefaultRootWindow(display_), 1, height, depth));
  const GcOwner gc(XCreateGC(display_, column.get(), 0, nullptr), GcFree{display_});
  XShmPutImage(display_, column.get(), gc.get(), image_.get(), 0, 0, 0, 0, 1, height, False);
  return column;
}

void SharedMemoryStage::show(Drawable target, GC gc, const std::uint8_t* pixels, int rowBytes, int x, int y,
                             unsigned width, unsigned height) {
  if (staged_ != pixels) {
    // The server may still be reading the picture before; wait for it.
    if (LastKnownRequestProcessed(display_) < putRequest_) {
      XSync(display_, False);
    }
    const auto rowLength = static_cast<std::size_t>(width) * static_cast<std::size_t>(image_->bits_per_pixel / 8);
    for (unsigned row = 0; row < height; ++row) {
      std::memcpy(image_->data + static_cast<std::ptrdiff_t>(row) * image_->bytes_per_line,
                  pixels + static_cast<std::ptrdiff_t>(row) * rowBytes, rowLength);
    }
    staged_ = pixels;
  }
  putRequest_ = NextRequest(display_);
  XShmPutImage(display_, target, gc, image_.get(), 0, 0, x, y, width, height, False);
}

}  // namespace zuk
