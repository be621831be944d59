#pragma once

#include "tools/packer/core/Place.h"

#include <array>

namespace packer {

/// A box in points from a picture's top-left corner: x, y, width and height.
using FaceBox = std::array<double, 4>;

/// Where the faces of a frame's characters lie, for the tour's layout check: the heads ("head"), the skeletons' eyes
/// ("eyes") and the creatures' eyes ("open1", "shut1"...), as drawn, wherever the picture uses them. Parts of one face
/// that nearly touch make one box. Empty for a picture without a face.
std::vector<FaceBox> findFaces(const std::string& svg, double width, double height, const Place& place);

/// The boxes' numbers, separated by spaces.
std::string faceNumbers(const std::vector<FaceBox>& faces);

} // namespace packer
