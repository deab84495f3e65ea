#include "server_shared_memory.h"

#include <X11/Xlib-xcb.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "window_facts.h"
#include "x11_errors.h"

namespace zuk {

namespace {

// Whether the server offers MIT-SHM 1.2, which takes memory as a file
// descriptor.
bool offersDescriptors(Display* display) {
  int major = 0;
  int minor = 0;
  Bool pixmaps = False;
  return XShmQueryVersion(display, &major, &minor, &pixmaps) != False && (major > 1 || (major == 1 && minor >= 2));
}

// Whether the connection is a local socket, the only kind that can carry a
// file descriptor: over any other the server could only refuse the request,
// a round trip for nothing.
bool onLocalSocket(Display* display) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  return getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
         address.ss_family == AF_UNIX;
}

}  // namespace

ServerSharedMemory::ServerSharedMemory(Display* display, Kind kind, void* address, std::size_t bytes)
    : display_(display), kind_(kind), address_(address), bytes_(bytes) {
  segment_.shmaddr = data();
  segment_.readOnly = True;
  // Map every page now, while the frames decode, rather than at the first
  // frame: the kernel maps them all in one call far faster than page faults
  // would one by one. The writes then pay what a first write to each page
  // still costs, here rather than at frame 0, and map the pages themselves
  // where the kernel refuses the call.
  madvise(address_, bytes_, MADV_POPULATE_WRITE);
  std::memset(address_, 0, bytes_);
}

std::unique_ptr<ServerSharedMemory> ServerSharedMemory::passDescriptor(Display* display, std::size_t bytes) {
  if (!offersDescriptors(display) || !onLocalSocket(display)) {
    return nullptr;
  }
  const std::string name = std::string(window_facts::kProgramName) + " stage";  // as /proc shows the mapping
  const int descriptor = memfd_create(name.c_str(), MFD_CLOEXEC);
  if (descriptor < 0) {
    return nullptr;
  }
  void* address = MAP_FAILED;
  if (ftruncate(descriptor, static_cast<off_t>(bytes)) == 0) {
    address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
  }
  if (address == MAP_FAILED) {
    close(descriptor);
    return nullptr;
  }
  std::unique_ptr<ServerSharedMemory> memory(new ServerSharedMemory(display, Kind::Descriptor, address, bytes));
  xcb_connection_t* connection = XGetXCBConnection(display);
  const xcb_shm_seg_t segment = xcb_generate_id(connection);
  // The request takes the descriptor and closes it once it is sent; its
  // error, if any, comes back here rather than to the fatal handler.
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, segment, descriptor, 1));
  if (error != nullptr) {
    std::free(error);
    return nullptr;
  }
  memory->segment_.shmseg = segment;
  memory->attached_ = true;
  return memory;
}

std::unique_ptr<ServerSharedMemory> ServerSharedMemory::attachSegment(Display* display, std::size_t bytes) {
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) {
    return nullptr;
  }
  void* address = shmat(id, nullptr, 0);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): shmat's failure value, compared, never used
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return nullptr;
  }
  std::unique_ptr<ServerSharedMemory> memory(new ServerSharedMemory(display, Kind::SystemV, address, bytes));
  memory->segment_.shmid = id;
  {
    XErrorTrap trap(display);
    XShmAttach(display, &memory->segment_);
    memory->attached_ = !trap.failed();
  }
  // Attached or not, the segment goes once the last process lets go of it.
  shmctl(id, IPC_RMID, nullptr);
  if (!memory->attached_) {
    return nullptr;
  }
  return memory;
}

ServerSharedMemory::~ServerSharedMemory() {
  if (attached_) {
    XShmDetach(display_, &segment_);
  }
  if (kind_ == Kind::Descriptor) {
    munmap(address_, bytes_);
  } else {
    shmdt(address_);
  }
}

}  // namespace zuk
