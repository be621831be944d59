#pragma once

#include "tools/packer/core/Place.h"

#include <array>

namespace packer {

/// A box in points from a picture's top-left corner: x, y, width and height.
using MarkBox = std::array<double, 4>;

/// The parts of a picture that its artist marked by the ends of their ids, boxed as drawn wherever the picture uses
/// them, so that texts can keep off a face and be kept apart from the words drawn into a picture:
/// - faces: the heads ("head"), the skeletons' eyes ("eyes") and the creatures' eyes ("open1", "shut1"...). Parts of
///   one face that nearly touch make one box.
/// - words: lettering that a player reads ("words"). Letters and words set as one line or block make one box.
struct PictureMarks {
    std::vector<MarkBox> faces;
    std::vector<MarkBox> words;

    bool operator==(const PictureMarks&) const = default;

    /// The form kept in the cache.
    std::string serialise() const;
    static PictureMarks deserialise(const std::string& text);
};

/// Whether the composed SVG has an id that marks something; the others need no rendering.
bool hasMarkedParts(const std::string& svg);

PictureMarks findMarks(const std::string& svg, double width, double height, const Place& place);

/// The boxes' numbers, separated by spaces.
std::string boxNumbers(const std::vector<MarkBox>& boxes);

} // namespace packer
