#include "shared_memory_stage.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <cstring>

#include "x11_errors.h"
#include "x_owners.h"

namespace zuk {

void SharedMemoryStage::ImageFree::operator()(XImage* image) const {
  image->data = nullptr;
  XDestroyImage(image);
}

void SharedMemoryStage::SegmentDetach::operator()(char* address) const { shmdt(address); }

SharedMemoryStage::SharedMemoryStage(Display* display, Visual* visual, int depth, int width, int height)
    : display_(display) {
  if (!XShmQueryExtension(display_)) {
    return;
  }
  image_.reset(XShmCreateImage(display_, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment_,
                               static_cast<unsigned>(width), static_cast<unsigned>(height)));
  if (!image_) {
    return;
  }
  const std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(height);
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment_.shmid < 0) {
    return;
  }
  void* address = shmat(segment_.shmid, nullptr, 0);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): shmat's failure value, compared, never used
  if (address != reinterpret_cast<void*>(-1)) {
    memory_.reset(static_cast<char*>(address));
    segment_.shmaddr = image_->data = memory_.get();
    segment_.readOnly = True;
    // Map every page now, while the frames decode, rather than at the
    // first frame: the kernel maps them all in one call far faster than
    // page faults would one by one. The writes then pay what a first write
    // to each page still costs, here rather than at frame 0, and map the
    // pages themselves where the kernel refuses the call.
    madvise(image_->data, bytes, MADV_POPULATE_WRITE);
    std::memset(image_->data, 0, bytes);
    XErrorTrap trap(display_);
    XShmAttach(display_, &segment_);
    attached_ = !trap.failed();
  }
  if (attached_) {
    warmServerMapping(height, depth);
  }
  // Attached or not, the segment goes once the last process lets go of it.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
}

// The server maps the segment's pages only as it first reads them, a few
// milliseconds that would delay frame 0. Reading one column of the segment
// into a scratch pixmap makes it map them all now, while the frames decode:
// every row is shorter than a page, so the column touches every page. Not
// waited for.
void SharedMemoryStage::warmServerMapping(int height, int depth) {
  {
    const PixmapOwner column(display_, XCreatePixmap(display_, DefaultRootWindow(display_), 1,
                                                     static_cast<unsigned>(height), static_cast<unsigned>(depth)));
    const GcOwner gc(XCreateGC(display_, column.get(), 0, nullptr), GcFree{display_});
    XShmPutImage(display_, column.get(), gc.get(), image_.get(), 0, 0, 0, 0, 1, static_cast<unsigned>(height), False);
  }
  XFlush(display_);
}

SharedMemoryStage::~SharedMemoryStage() {
  if (attached_) {
    XShmDetach(display_, &segment_);
  }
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
