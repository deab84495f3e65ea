#pragma once

#include "camera_path.h"
#include "image.h"
#include "mesh.h"
#include "window_facts.h"

namespace zuk {

using window_facts::kFrameSize;

// Draws the mesh as the view sees it, kFrameSize pixels square: flat shading
// (one colour a face, lit by a light that stays put relative to the camera),
// hidden faces removed by a depth buffer, edges smoothed by averaging a
// square of samples for each pixel, and black where nothing is.
Image renderView(const Mesh& mesh, const View& view);

}  // namespace zuk
