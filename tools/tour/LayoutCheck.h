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

/// Where the faces lie in the pictures of their own that show one, in points of the picture's whole box: a frame of an
/// atlas carries its faces in its texture's marks instead. The packer writes them, one picture a line.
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
/// reaches off the stage, a text and a character's face on top of each other in either order, two buttons on top of
/// each other, a button on a panel of another part of the screen, and a picture that reaches out of a callout, as the
/// hero beside a hint, over what the callout points at or its arrow. Each fault names the objects, their boxes in stage
/// points and the reason.
///
/// What lies hidden, as `engine::Sight` tells, does not count against what lies on it: the darkness behind a popup or
/// a dialog, a screen's own backdrop and the frame of a window over the screen hide all beneath them, and a panel
/// painted later hides the texts beneath it too, though not a face or a button, which it is wrong to lie over. A
/// scrolled list's neighbouring pages may run off the stage, as long as the page in view keeps on it. And a hit's
/// number may cross a face: it jumps out of the figure that took the hit and is gone within a second.
class LayoutCheck {
public:
    explicit LayoutCheck(const FaceTable& faces) : mFaces(faces) {}

    std::vector<std::string> faults(engine::DisplayObject& root, const Rect& stageArea) const;
    /// The texts in sight that a frame painted over them covers in part, so that a player reads a fragment. Not a
    /// fault of its own: some frames cannot stand clear of every text.
    std::vector<std::string> cutTexts(engine::DisplayObject& root, const Rect& stageArea) const;

private:
    const FaceTable& mFaces;
};

} // namespace runevale
