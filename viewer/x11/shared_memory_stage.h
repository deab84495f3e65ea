#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>

#include "server_shared_memory.h"
#include "x_owners.h"

namespace zuk {

// One frame's worth of memory shared with the X server: a picture is copied
// in and the server copies it to the window with XShmPutImage, so no pixel
// travels through the connection. The frames themselves stay in the
// program's own memory, which can have huge pages; shared memory cannot.
class SharedMemoryStage {
 public:
  // Makes memory for pictures of up to `width` by `height` and has the
  // server attach it, its pages mapped in the program and in the server
  // before it returns: passed as a file descriptor where the server takes
  // one, else as a System V segment that the server is proved to see.
  // attached() tells whether the server took it: a server without MIT-SHM,
  // across a network, or in a container that sees other System V memory
  // (and takes no descriptor) does not.
  SharedMemoryStage(Display* display, Visual* visual, int depth, int width, int height);
  SharedMemoryStage(const SharedMemoryStage&) = delete;
  SharedMemoryStage& operator=(const SharedMemoryStage&) = delete;

  bool attached() const { return memory_ != nullptr; }

  // Shows the top left `width` by `height` pixels of `pixels` (in the
  // visual's format, rows of `rowBytes`) at (`x`, `y`) of `target`. The copy
  // into the shared memory is skipped when the same pixels are there
  // already.
  void show(Drawable target, GC gc, const std::uint8_t* pixels, int rowBytes, int x, int y, unsigned width,
            unsigned height);

 private:
  struct ImageFree {  // the image's own record; its data is the shared memory's
    void operator()(XImage* image) const;
  };

  void use(std::unique_ptr<ServerSharedMemory> memory);
  bool serverSeesStage(unsigned height, unsigned depth);
  void warmServerMapping(unsigned height, unsigned depth);
  PixmapOwner putFirstColumn(unsigned height, unsigned depth);

  Display* display_;
  std::unique_ptr<XImage, ImageFree> image_;
  std::unique_ptr<ServerSharedMemory> memory_;  // none where the server attached nothing
  const std::uint8_t* staged_ = nullptr;        // the pixels now in the shared memory
  unsigned long putRequest_ = 0;                // the request that reads the shared memory last
};

}  // namespace zuk
