#pragma once

#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"

#include <pugixml.hpp>

namespace packer {

/// The characters' drawings; each has its animations beside it.
inline constexpr const char* SKELETON_FOLDER = "skeletons";
/// The atlas that receives the characters' parts.
inline constexpr const char* SKELETON_ATLAS = "spritesheet_skelrig";

/// Adds the skeleton file of each character.
void packSkeletons(const Settings& settings, Pack& pack);

/// Gives the loaded drawing of a character its <picture>s: the parts for the atlas and, only for other pictures and
/// contact sheets to use, the whole figure at rest, in each pose and through each animation.
void addCharacterPictures(const std::filesystem::path& file, pugi::xml_document& document);

} // namespace packer
