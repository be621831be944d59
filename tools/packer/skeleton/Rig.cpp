/*
 * Reads a rig from the groups directly under an <svg> and writes it as a skeleton of <bone>
 * elements. The constructor turns each group into a bone with its rest transform and picture
 * parts; writeBones then follows the "parent" and "reach" links between them. In the drawing all
 * rest positions share one space, and writing makes them relative to the parent. Bones keep
 * handles to their XML nodes, so the document must outlive the rig.
 */
#include "tools/packer/skeleton/Rig.h"

#include "tools/packer/art/Expression.h"
#include "tools/packer/art/SvgSource.h"

#include <cmath>
#include <fmt/format.h>

namespace packer {
namespace {

using engine::BoneTransform;

BoneTransform readRest(pugi::xml_node group) {
    const Place place = placeOf(group);
    // Brackets and commas count as separators, so "translate(10 20) rotate(30)" becomes five words
    // with the angle last, and without the rotation there are three. No transform at all gives the
    // default.
    const std::vector<std::string> words = splitWords(group.attribute("transform").value(), " (),");
    if (words.empty())
        return {};
    const bool turned = words.size() == 5 && words[3] == "rotate";
    if (words[0] != "translate" || (words.size() != 3 && !turned))
        place.fail("a bone's transform is 'translate(X Y)', with or without 'rotate(DEGREES)' after it");
    return {parseNumber(words[1], place), parseNumber(words[2], place), turned ? parseNumber(words[4], place) : 0};
}

double numberOr(pugi::xml_node group, const char* attribute, double fallback) {
    return group.attribute(attribute) ? numbersOf(group, attribute, 1)[0] : fallback;
}

// In a rig "fox", a bone "head" with a child group "head-open" gets the variant "open" with the
// picture "fox_part_head-open".
Rig::Bone readBone(pugi::xml_node group, const std::string& rigName) {
    Rig::Bone bone{group.attribute("id").value(), group, readRest(group), group.attribute("picture").value()};
    bone.sway = numberOr(group, "sway", 1);
    bone.lag = numberOr(group, "lag", 0);

    const auto addPart = [&](const std::string& variant, pugi::xml_node element) {
        const std::string picture = fmt::format("{}_part_{}", rigName, element.attribute("id").value());
        // The first part found becomes the bone's picture, in place of the attribute.
        if (bone.parts.empty())
            bone.picture = picture;
        bone.parts[variant] = {picture, element};
    };
    const std::string variantPrefix = bone.name + "-";
    for (const pugi::xml_node child : group.children("g")) {
        if (const std::string id = child.attribute("id").value(); id.starts_with(variantPrefix))
            addPart(id.substr(variantPrefix.size()), child);
    }
    // Without variants, a group that has any content is itself the only part, under an empty
    // variant name. An empty group has no parts and keeps the picture its attribute names.
    if (bone.parts.empty() && group.first_child())
        addPart("", group);
    return bone;
}

// The offset is taken first, then turned back by the parent's rotation. With an unrotated parent
// at 10, 20, a child at 15, 50 ends up at 5, 30.
BoneTransform seenFrom(const BoneTransform& parent, const BoneTransform& child) {
    return BoneTransform{0, 0, -parent.rotation}.place({child.x - parent.x, child.y - parent.y, child.rotation});
}

} // namespace

Rig::Rig(pugi::xml_node svg, const std::string& name) {
    for (const pugi::xml_node group : svg.children("g"))
        mBones.push_back(readBone(group, name));
}

// The place is that of whoever asks, so a wrong name is reported where it was written.
const Rig::Bone& Rig::bone(std::string_view name, const Place& place) const {
    for (const Bone& bone : mBones) {
        if (bone.name == name)
            return bone;
    }
    place.fail(fmt::format("there is no bone '{}'", name));
}

void Rig::writeBones(pugi::xml_node skeleton) const {
    for (const Bone& bone : mBones)
        writeBone(bone, skeleton, 0);
}

void Rig::writeBone(const Bone& bone, pugi::xml_node skeleton, std::size_t depth) const {
    const Place place = placeOf(bone.group);
    // A chain without repetition is at most as long as the list of bones, so going deeper proves a
    // loop. Two bones that name each other as parent fail at depth 3.
    if (depth > mBones.size())
        place.fail(fmt::format("the bone '{}' depends on itself", bone.name));
    // The bone may have been written already as another bone's parent or target.
    if (skeleton.find_child_by_attribute("bone", "name", bone.name.c_str()))
        return;
    const auto writeLinked = [&](const char* attribute) -> const Bone* {
        if (!bone.group.attribute(attribute))
            return nullptr;
        const Bone& linked = this->bone(bone.group.attribute(attribute).value(), place);
        writeBone(linked, skeleton, depth + 1);
        return &linked;
    };
    // Links are written before the bone's own element is appended, so each bone comes after those
    // it refers to, whatever their order in the drawing.
    const Bone* parent = writeLinked("parent");
    const Bone* target = writeLinked("reach");

    pugi::xml_node element = skeleton.append_child("bone");
    element.append_attribute("name") = bone.name.c_str();
    if (parent)
        element.append_attribute("parent") = parent->name.c_str();
    writeTransform(element, parent ? seenFrom(parent->rest, bone.rest) : bone.rest);
    if (target) {
        // The distance between the two at rest: from 10, 10 to 13, 14 it is 5.
        const double length = std::hypot(target->rest.x - bone.rest.x, target->rest.y - bone.rest.y);
        element.append_attribute("reach") = target->name.c_str();
        element.append_attribute("length") = shortNumber(length).c_str();
    }
}

void writeTransform(pugi::xml_node element, const BoneTransform& transform) {
    static constexpr std::pair<const char*, double BoneTransform::*> FIELDS[]{{"x", &BoneTransform::x},
                                                                              {"y", &BoneTransform::y},
                                                                              {"rotation", &BoneTransform::rotation},
                                                                              {"scaleX", &BoneTransform::scaleX},
                                                                              {"scaleY", &BoneTransform::scaleY}};
    for (const auto& [name, field] : FIELDS) {
        // Fields that equal those of a default transform are left out, so an element without these
        // attributes stands for the default.
        if (transform.*field != BoneTransform{}.*field)
            element.append_attribute(name) = shortNumber(transform.*field).c_str();
    }
}

} // namespace packer
