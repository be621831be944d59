#pragma once

#include "tools/packer/sound/Waveform.h"

#include <functional>

namespace packer {

/// One sound of the pack, not yet rendered.
struct SoundRecipe {
    std::string name;
    Place place;
    /// All the text that decides how it sounds.
    std::string source;
    std::function<Waveform()> render;
};

/// The tune of an .abc file, or the effects of a .sfx file.
std::vector<SoundRecipe> readSoundRecipes(const std::filesystem::path& file);

} // namespace packer
