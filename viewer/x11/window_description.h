#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "area_scale.h"
#include "program_icon.h"

namespace zuk {

// What the platform builds the window from.
struct WindowDescription {
  std::string programName;  // the window's instance name; capitalised, its class
  std::string title;        // Latin-1
  int innerWidth;           // the window's inner area, in pixels
  int innerHeight;
  int areaHeight;  // the picture area: as wide as the inner area, aligned to its top
  int edgeWidth;   // the picture area's sunken edge
  std::vector<std::span<const std::uint8_t>> holderPictures;  // JPEG files; the first is `Image1`'s
  std::span<const IconImage> icon;

  // The picture area's inner part, inside its edge: where the frames are
  // drawn, clipped to it, and what the scale of mouse positions spans.
  AreaScale innerPart() const { return AreaScale::ofArea(innerWidth, areaHeight, edgeWidth); }
};

}  // namespace zuk
