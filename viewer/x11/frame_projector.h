#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "area_scale.h"
#include "frame_decoding.h"
#include "picture.h"
#include "shared_memory_stage.h"
#include "visual.h"
#include "x11_window.h"
#include "x_owners.h"

namespace zuk {

// The one object that shows the frames in the picture area: it holds them
// ready, decoded and converted, and draws the picture asked for into the
// area's inner part, clipped to it, with nothing decoded or converted then.
// It holds them in the program's memory and shows them through the
// shared-memory stage where the server attached it; otherwise (no MIT-SHM,
// a server across a network, or one that sees none of the program's
// memory) each frame is uploaded once into a pixmap on the server, shown by
// XCopyArea, and the program's copy is let go.
// Destroying it frees the pixmaps or detaches the stage.
class FrameProjector {
 public:
  // Holds `frames`, in the pixel format of `visual`, ready to show in the
  // picture area of `window`, whose inner part is `inner`; `stage` is the
  // one made for them on the same connection. The window must stay as long
  // as pictures are shown.
  FrameProjector(Display* display, const X11Window& window, const VisualChoice& visual, const AreaScale& inner,
                 DecodedFrames frames, std::unique_ptr<SharedMemoryStage> stage);

  // The number of pictures, one for each frame.
  std::size_t count() const { return pictures_.size(); }
  // The picture of frame `index`, below count(); shared, not copied.
  const PictureRef& picture(std::size_t index) const { return pictures_[index]; }

  // Draws `picture` and keeps it as the one shown. Returns false, drawing
  // nothing, for a picture that is not one of these.
  [[nodiscard]] bool show(const PictureRef& picture);

  // Draws the picture shown last again, if there is one.
  void redraw();

 private:
  Display* display_;
  Window area_;
  GC gc_;
  AreaScale inner_;
  DecodedFrames frames_;                      // their memory kept only for the stage
  std::unique_ptr<SharedMemoryStage> stage_;  // none where the pixmaps hold the frames
  std::vector<PixmapOwner> pixmaps_;          // one for each frame, where the stage is none
  std::vector<PictureRef> pictures_;
  PictureRef shown_;
};

}  // namespace zuk
