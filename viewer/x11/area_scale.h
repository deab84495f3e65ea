#pragma once

namespace zuk {

// The picture area's own scale for mouse positions, measured over its inner
// part inside the sunken edge: X runs from 0 at the inner left edge to
// 14.882811 at the inner right edge, Y from 0 at the inner top edge to
// 29.84375 at the inner bottom edge.
struct AreaScale {
  static constexpr double kWidthUnits = 14.882811;
  static constexpr double kHeightUnits = 29.84375;

  int edgeWidth;  // pixels of the sunken edge on each side
  int partWidth;  // pixels of the inner part
  int partHeight;

  // The scale of an area of `areaWidth` by `areaHeight` pixels whose sunken
  // edge is `edgeWidth` pixels wide on every side.
  static constexpr AreaScale ofArea(int areaWidth, int areaHeight, int edgeWidth) {
    return {edgeWidth, areaWidth - 2 * edgeWidth, areaHeight - 2 * edgeWidth};
  }

  // The position of the pixel (`areaX`, `areaY`), counted from the area's
  // outer top left corner, in the area's scale; negative or beyond the
  // ranges outside the inner part.
  float x(int areaX) const { return static_cast<float>(kWidthUnits * (areaX - edgeWidth) / partWidth); }
  float y(int areaY) const { return static_cast<float>(kHeightUnits * (areaY - edgeWidth) / partHeight); }

  bool overInnerPart(int areaX, int areaY) const {
    const int h = areaX - edgeWidth;
    const int v = areaY - edgeWidth;
    return h >= 0 && h < partWidth && v >= 0 && v < partHeight;
  }
};

}  // namespace zuk
