#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <memory>

namespace zuk {

// Memory of the program's that the X server has attached for MIT-SHM, in
// one of two ways. Destroying it detaches it from the server and unmaps it;
// the memory itself goes once the server lets go of it too.
class ServerSharedMemory {
 public:
  // Memory of `bytes` passed to the server as a file descriptor over the
  // connection (MIT-SHM 1.2). The server maps the very pages the program
  // writes, whatever System V memory it sees: this works where the program
  // runs in a container of its own. None where the connection cannot carry
  // descriptors (it is not a local socket, or a go-between drops them) or
  // the server refuses the memory.
  static std::unique_ptr<ServerSharedMemory> passDescriptor(Display* display, std::size_t bytes);

  // A System V segment of `bytes`, which the server attaches by its id.
  // None where the server refuses it. NOTE: the id is the program's; a
  // server with System V memory of its own (a container between the two)
  // may attach another segment of the same id, so the caller must prove
  // that the server sees these pages before it trusts them.
  static std::unique_ptr<ServerSharedMemory> attachSegment(Display* display, std::size_t bytes);

  ~ServerSharedMemory();
  ServerSharedMemory(const ServerSharedMemory&) = delete;
  ServerSharedMemory& operator=(const ServerSharedMemory&) = delete;

  // The memory as the program sees it, zeroed, every page already mapped.
  char* data() const { return static_cast<char*>(address_); }
  // The record that XShmPutImage and an XImage made for it take.
  XShmSegmentInfo& segment() { return segment_; }

 private:
  enum class Kind { Descriptor, SystemV };
  ServerSharedMemory(Display* display, Kind kind, void* address, std::size_t bytes);

  Display* display_;
  Kind kind_;
  void* address_;
  std::size_t bytes_;
  XShmSegmentInfo segment_{};
  bool attached_ = false;
};

}  // namespace zuk
