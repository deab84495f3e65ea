#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "shared_segments.h"
#include "x_request_stream.h"

namespace zuk {

// Where to lose the X server in the middle of the program's loading, told
// from the requests that the program sends. The loading shows frame 0 with
// one shared-memory put (MIT-SHM's ShmPutImage) into the picture area and
// then yields 23 times; each yield ends with a round trip to the server,
// the GetInputFocus request of XSync. The cut comes at the `roundTrip`-th
// GetInputFocus after the first shared-memory put into a window; puts into
// the program's own pixmaps do not count.
class LoadingCutPoint {
 public:
  LoadingCutPoint(int sharedMemoryOpcode, int roundTrip);

  // Whether `request` is where the cut comes. Called for each whole
  // message of the client in turn, until the cut.
  bool cutsAt(const XClientMessage& request);

  // The shared-memory puts into windows before the cut, and the pictures
  // of those that could be read, of the first 24 at most.
  int windowPuts() const { return windowPuts_; }
  const std::vector<SharedPicture>& windowPictures() const { return windowPictures_; }
  // The GetInputFocus requests since the first put into a window, the one
  // held back at the cut included.
  int roundTrips() const { return roundTrips_; }
  // When the cut came; none if it never came.
  std::optional<std::chrono::steady_clock::time_point> cutTime() const { return cutTime_; }

 private:
  void follow(const XClientMessage& request);

  int sharedMemoryOpcode_;
  int roundTrip_;
  std::set<std::uint32_t> pixmaps_;
  SharedSegments segments_;
  int windowPuts_ = 0;
  std::vector<SharedPicture> windowPictures_;
  int roundTrips_ = 0;
  std::optional<std::chrono::steady_clock::time_point> cutTime_;
};

}  // namespace zuk
