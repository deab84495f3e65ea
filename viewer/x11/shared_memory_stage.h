#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <memory>

namespace zuk {

// One frame's worth of memory shared with the X server: a picture is copied
// in and the server copies it to the window with XShmPutImage, so no pixel
// travels through the connection. The frames themselves stay in the
// program's own memory, which can have huge pages; shared memory cannot.
class SharedMemoryStage {
 public:
  // Makes and attaches a segment for pictures of up to `width` by `height`,
  // its pages mapped in the program and in the server before it returns.
  // attached() tells whether the server took it: a server without MIT-SHM,
  // or across a network, does not.
  SharedMemoryStage(Display* display, Visual* visual, int depth, int width, int height);
  // Detaches the segment from the server, if attached, and from the
  // program; the segment goes once the server lets go of it too.
  ~SharedMemoryStage();
  SharedMemoryStage(const SharedMemoryStage&) = delete;
  SharedMemoryStage& operator=(const SharedMemoryStage&) = delete;

  bool attached() const { return attached_; }

  // Shows the top left `width` by `height` pixels of `pixels` (in the
  // visual's format, rows of `rowBytes`) at (`x`, `y`) of `target`. The copy
  // into the segment is skipped when the same pixels are there already.
  void show(Drawable target, GC gc, const std::uint8_t* pixels, int rowBytes, int x, int y, unsigned width,
            unsigned height);

 private:
  struct ImageFree {  // the image's own record; its data is the segment's
    void operator()(XImage* image) const;
  };
  struct SegmentDetach {
    void operator()(char* address) const;
  };

  void warmServerMapping(int height, int depth);

  Display* display_;
  XShmSegmentInfo segment_{};  // the image refers to it: the stage never moves
  std::unique_ptr<XImage, ImageFree> image_;
  std::unique_ptr<char, SegmentDetach> memory_;  // the segment, as the program sees it
  bool attached_ = false;                        // to the server
  const std::uint8_t* staged_ = nullptr;         // the pixels now in the segment
  unsigned long putRequest_ = 0;                 // the request that reads the segment last
};

}  // namespace zuk
