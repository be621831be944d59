#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace runevale {

using engine::Rect;

/// Where the faces lie in the pictures that show one, in points of the picture's whole box. The packer writes them,
/// one picture a line.
class FaceTable {
public:
    static constexpr const char* FILE_NAME = "assets/exclude_from_package/faces.txt";

    /// Raises an error when the file is missing or malformed.
    static FaceTable load(const std::filesystem::path& file);

    const std::vector<Rect>* find(const std::string& picture) const;

private:
    std::map<std::string, std::vector<Rect>, std::less<>> mFaces;
};

/// Finds on a screen at rest what a player would frown at: two texts on top of each other, a text or a button that
/// reaches off the stage, and a text drawn over a character's face. Each fault names the objects, their boxes in stage
/// points and the reason.
///
/// Two things hide what lies below them, which then does not count against what lies on them: a full-stage cover (the
/// darkness behind a popup or dialog, a screen's own backdrop), and a frame's body (that of a callout, a window or a
/// panel, all nine-slice pictures). A scrolled list's pages may run off the stage, as its neighbouring pages do. And a
/// hit's number may cross a face: it jumps out of the figure that took the hit and is gone within a second.
class LayoutCheck {
public:
    /// Boxes may meet by this much, in points; glyph pictures keep a soft margin.
    static constexpr double TOLERANCE = 1;

    explicit LayoutCheck(const FaceTable& faces) : mFaces(faces) {}

    std::vector<std::string> faults(engine::DisplayObject& root, const Rect& stageArea) const;
    /// The texts in sight that a frame painted over them covers in part, so that a player reads a fragment. Not a
    /// fault of its own: some frames cannot stand clear of every text.
    std::vector<std::string> cutTexts(engine::DisplayObject& root, const Rect& stageArea) const;

private:
    const FaceTable& mFaces;
};

} // namespace runevale
