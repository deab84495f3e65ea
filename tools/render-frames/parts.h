#pragma once

#include <cstddef>

#include "mesh.h"

namespace zuk {

// The parts of the mechanism, each added to the model in its one pose.
void addCrankshaft(Mesh& mesh);
void addPistons(Mesh& mesh);
void addGearTrain(Mesh& mesh);
void addConnectingRodsAndSliders(Mesh& mesh);
void addBedPlate(Mesh& mesh);

// Height of the slider pin of cylinder i, where its connecting rod meets its slider.
double sliderPinZ(std::size_t cylinder);

// The model: all of the parts.
Mesh buildMechanism();

}  // namespace zuk
