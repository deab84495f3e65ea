#pragma once

#include <cstddef>
#include <cstdint>

namespace zuk {

// How close in time (milliseconds) and place (pixels each way) a second
// press must follow the first to make a double-click.
struct DoubleClick {
  std::uint32_t time;
  int distance;
};

inline constexpr DoubleClick kDefaultDoubleClick{500, 4};

// Reads the double-click setting out of the bytes of an XSETTINGS property
// (Net/DoubleClickTime and Net/DoubleClickDistance); what is missing or
// malformed keeps the value of `fallback`.
DoubleClick parseDoubleClickSettings(const unsigned char* data, std::size_t size, DoubleClick fallback);

}  // namespace zuk
