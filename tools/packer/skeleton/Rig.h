#pragma once

#include "engine/skeleton/model/BoneTransform.h"
#include "tools/packer/core/Place.h"

#include <map>
#include <pugixml.hpp>

namespace packer {

/// The bones of a character, read from the top-level groups of its drawing.
class Rig {
public:
    /// A picture that the drawing itself supplies: a bone's group, or one of the variants inside it.
    struct Part {
        std::string picture;
        pugi::xml_node element;
    };

    struct Bone {
        std::string name;
        pugi::xml_node group;
        /// In the drawing's coordinates.
        engine::BoneTransform rest;
        /// Empty for a bone that shows nothing at rest.
        std::string picture;
        /// By variant; a group without variants is its own part, under "".
        std::map<std::string, Part> parts;
        /// The share of each keyed turn that the bone follows.
        double sway = 1;
        double lag = 0;
    };

    Rig(pugi::xml_node svg, const std::string& name);

    /// Back to front.
    const std::vector<Bone>& bones() const { return mBones; }
    const Bone& bone(std::string_view name, const Place& place) const;

    /// The <bone> elements of the skeleton file, each after those it depends on.
    void writeBones(pugi::xml_node skeleton) const;

private:
    void writeBone(const Bone& bone, pugi::xml_node skeleton, std::size_t depth) const;

    std::vector<Bone> mBones;
};

/// Sets the attributes in which `transform` differs from standing still.
void writeTransform(pugi::xml_node element, const engine::BoneTransform& transform);

} // namespace packer
