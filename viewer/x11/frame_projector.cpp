/*
 * Holds one picture reference for each decoded frame and draws the chosen one into the picture
 * area's inner part. When the shared-memory stage is attached, the frames stay in client memory
 * and are drawn through the stage. Otherwise each frame is copied once into a server pixmap, and
 * the frame memory and the stage are let go.
 */
#include "frame_projector.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <utility>

namespace zuk {

namespace {

// A copy of `frame`'s pixels (in the visual's format) in a new pixmap on the
// server, on the screen of `screenOf`.
PixmapOwner upload(Display* display, Drawable screenOf, const VisualChoice& visual, const DecodedFrames& frames,
                   const DecodedFrame& frame) {
  const auto width = static_cast<unsigned>(frame.width);
  const auto height = static_cast<unsigned>(frame.height);
  const auto depth = static_cast<unsigned>(visual.depth);
  // The pixmap has the visual's depth, so the frame's converted pixels can be put into it
  // unchanged.
  PixmapOwner pixmap(display, XCreatePixmap(display, screenOf, width, height, depth));
  // XPutImage only reads the pixels; the image type merely has no const.
  char* data = const_cast<char*>(reinterpret_cast<const char*>(frames.pixels(frame)));
  // A bitmap pad of 32 and the frame's own row length describe its four-byte pixels as they lie,
  // with no copy.
  XImage* image = XCreateImage(display, visual.visual, depth, ZPixmap, 0, data, width, height, 32,
                               static_cast<int>(frame.rowBytes));
  const GcOwner gc(XCreateGC(display, pixmap.get(), 0, nullptr), GcFree{display});
  XPutImage(display, pixmap.get(), gc.get(), image, 0, 0, 0, 0, width, height);
  image->data = nullptr;  // the pixels are the frames'
  XDestroyImage(image);
  return pixmap;
}

}  // namespace

FrameProjector::FrameProjector(Display* display, const X11Window& window, const VisualChoice& visual,
                               const AreaScale& inner, DecodedFrames frames, std::unique_ptr<SharedMemoryStage> stage)
    : display_(display),
      area_(window.area()),
      gc_(window.gc()),
      inner_(inner),
      frames_(std::move(frames)),
      stage_(std::move(stage)) {
  // The references are made before the drawing path is chosen, one for each frame index, so show
  // recognises them on either path.
  for (std::size_t index = 0; index < frames_.frames().size(); ++index) {
    pictures_.push_back(std::make_shared<const Picture>(static_cast<int>(index)));
  }
  // The stage draws straight from the frame memory, so that memory has to stay while the stage is
  // attached.
  if (stage_->attached()) {
    return;
  }
  for (const DecodedFrame& frame : frames_.frames()) {
    pixmaps_.push_back(upload(display_, window.top(), visual, frames_, frame));
  }
  // Flushes every upload and waits until the server has handled them.
  XSync(display_, False);
  frames_.releaseMemory();  // the server holds the frames now
  stage_.reset();
}

bool FrameProjector::show(const PictureRef& picture) {
  // Only the references made here are accepted. An empty reference, or any other picture even with
  // a valid index, leaves the shown frame as it was and gives false.
  if (!picture || picture->frame() < 0 || static_cast<std::size_t>(picture->frame()) >= pictures_.size() ||
      pictures_[static_cast<std::size_t>(picture->frame())] != picture) {
    return false;
  }
  shown_ = picture;
  redraw();
  return true;
}

void FrameProjector::redraw() {
  if (!shown_) {
    return;
  }
  const DecodedFrame& frame = frames_.frames()[static_cast<std::size_t>(shown_->frame())];
  // A frame larger than the inner part is cut to it from its top left corner. For example, a frame
  // 300 pixels wide in a part 280 pixels wide shows its first 280 columns.
  const auto width = static_cast<unsigned>(std::min(frame.width, inner_.partWidth));
  const auto height = static_cast<unsigned>(std::min(frame.height, inner_.partHeight));
  const int x = inner_.edgeWidth;
  const int y = inner_.edgeWidth;
  // The stage is kept only when it is attached, so whether it is present picks the drawing path.
  if (stage_) {
    stage_->show(area_, gc_, frames_.pixels(frame), static_cast<int>(frame.rowBytes), x, y, width, height);
  } else {
    XCopyArea(display_, pixmaps_[static_cast<std::size_t>(shown_->frame())].get(), area_, gc_, 0, 0, width, height, x,
              y);
  }
}

}  // namespace zuk
