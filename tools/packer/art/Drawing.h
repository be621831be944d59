#pragma once

#include "tools/packer/art/Keyframes.h"

#include <array>
#include <pugixml.hpp>

namespace packer {

/// One CSS rule with a single selector.
struct StyleRule {
    std::string selector;
    std::string declarations;
    pugi::xml_node source;
};

/// What a drawing can refer to: elements by id, and style rules in the order in which they apply.
struct Definitions {
    std::map<std::string, pugi::xml_node, std::less<>> elements;
    std::vector<StyleRule> rules;

    /// Adds what lies below `parent`, except inside <picture>s. A later id replaces an earlier one.
    void collect(pugi::xml_node parent);
};

/// One subject: a <picture>, or the <svg> of a file that has none.
struct Drawing {
    Drawing(pugi::xml_node element, const std::string& fileStem);

    pugi::xml_node element;
    std::string name;
    double width = 0;
    double height = 0;
    std::array<double, 4> viewBox{};
    /// In points from the top-left corner.
    std::optional<std::array<double, 2>> pivot;
    bool trim = true;
    Definitions definitions;
};

/// A drawing in one pose: one picture of the pack.
struct Frame {
    std::string name;
    const Drawing* drawing = nullptr;
    Pose pose;
    /// Its atlas, or else the folder of the loose picture, relative to the art folder.
    std::filesystem::path home;
    /// False for what exists only to be used by other pictures.
    bool packed = true;

    bool inAtlas() const;
};

/// The still picture of a drawing, followed by the frames of its animations.
std::vector<Frame> framesOf(const Drawing& drawing, const std::filesystem::path& home);

bool isAtlasFolder(const std::filesystem::path& folder);

} // namespace packer
