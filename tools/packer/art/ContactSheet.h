#pragma once

#include "engine/data/Bitmap.h"
#include "tools/packer/art/ArtLibrary.h"

namespace packer {

/// A request to see some pictures side by side, each above its name.
struct ContactSheet {
    /// Files, folders, atlas names or the starts of picture names.
    std::vector<std::string> subjects;
    double zoom = 3;
    /// A "#" colour, or the name of a picture to stand each subject on.
    std::string background = "#7fa89c";
    int width = 1600;
    bool outlineBoxes = false;

    engine::Bitmap draw(const ArtLibrary& library) const;
};

} // namespace packer
