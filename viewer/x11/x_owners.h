#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace zuk {

// Owners of what the program holds on the X server: each frees its resource
// once, when it goes or is reset, so a start that fails half way frees what
// it made without code of its own. An owner of a server resource must go
// before the connection it was made on.

// The connection to the X server; closing it flushes what is queued and
// lets the server free whatever the program still held.
struct DisplayClose {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayClose>;

// A resource named by an XID (a window, a pixmap, a colour map), freed by
// `Free`; it remembers the connection it was made on.
template <int (*Free)(Display*, XID)>
class XResource {
 public:
  XResource() = default;
  XResource(Display* display, XID id) : display_(display), id_(id) {}
  ~XResource() { reset(); }
  XResource(XResource&& other) noexcept : display_(other.display_), id_(std::exchange(other.id_, None)) {}
  XResource& operator=(XResource&& other) noexcept {
    if (this != &other) {
      reset();
      display_ = other.display_;
      id_ = std::exchange(other.id_, None);
    }
    return *this;
  }
  XResource(const XResource&) = delete;
  XResource& operator=(const XResource&) = delete;

  XID get() const { return id_; }

  void reset() {
    if (id_ != None) {
      Free(display_, std::exchange(id_, None));
    }
  }

 private:
  Display* display_ = nullptr;
  XID id_ = None;
};

using WindowOwner = XResource<XDestroyWindow>;
using PixmapOwner = XResource<XFreePixmap>;
using ColormapOwner = XResource<XFreeColormap>;

// A graphics context, freed on the connection it was made on.
struct GcFree {
  Display* display = nullptr;
  void operator()(GC gc) const { XFreeGC(display, gc); }
};
using GcOwner = std::unique_ptr<std::remove_pointer_t<GC>, GcFree>;

}  // namespace zuk
