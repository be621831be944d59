/*
 * Turns each character drawing into a skeleton file for the pack, and adds to a loaded drawing the
 * pictures made from it. Both ways read the bones from the svg and the animations from files
 * beside it. The pictures are single parts cut out of the bones' groups, and whole figures. For a
 * figure the skeleton is written as text, parsed back by the engine and sampled, so engine code
 * decides where the bones stand.
 */
#include "tools/packer/skeleton/SkeletonStep.h"

#include "engine/data/Xml.h"
#include "engine/skeleton/model/SkeletonData.h"
#include "engine/skeleton/model/SkeletonPose.h"
#include "tools/packer/art/SvgSource.h"
#include "tools/packer/skeleton/SkeletonWriter.h"

#include <fmt/format.h>

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr const char* SHARED_ANIMATIONS = "heroes.anim";
/// Room around a part's joint; the atlas trims what stays empty.
constexpr const char* PART_BOX = "-60 -60 120 120";
constexpr int STRIP_FRAMES = 10;

// The path is taken by value because replace_extension changes it in place: the test for the
// drawing's own file also turns `drawing` into the path that is then read. The shared file is read
// without such a test.
Choreography readChoreography(fs::path drawing) {
    Choreography choreography;
    choreography.read(drawing.parent_path() / SHARED_ANIMATIONS);
    if (fs::exists(drawing.replace_extension(".anim")))
        choreography.read(drawing);
    return choreography;
}

/// Each pose as an animation that holds it, which lets the engine's own code place the bones.
Choreography posesAsAnimations(Choreography choreography, const Place& place) {
    choreography.animations.clear();
    // The only timeline names no bones, so the writer falls back on it for every bone. Two equal
    // keys, at 0 and 1, keep the pose unchanged between them.
    for (const auto& [name, clauses] : choreography.poses)
        choreography.animations[name].timelines = {{{}, {{0, "", clauses}, {1, "", clauses}}, place}};
    return choreography;
}

/// Appends <picture>s to a character's drawing.
class Album {
public:
    // Members are initialised in the order of their declaration, and mRig needs mName. The bones
    // are read here, before any picture is appended to the same svg.
    Album(pugi::xml_node svg, const fs::path& file)
        : mSvg(svg), mName(file.stem()), mRig(svg, mName), mChoreography(readChoreography(file)) {}

    void addParts() {
        for (const Rig::Bone& bone : mRig.bones()) {
            for (const auto& [variant, part] : bone.parts) {
                pugi::xml_node picture = append(mSvg, "picture", "name", part.picture);
                picture.append_attribute("viewBox") = PART_BOX;
                picture.append_attribute("pivot") = "0 0";
                pugi::xml_node group = picture.append_copy(bone.group);
                // Without its transform the group is drawn in its own coordinates, whose origin is
                // the pivot set above.
                group.remove_attribute("transform");
                // A variant keeps the group's attributes, but of the children only the variant
                // itself remains.
                if (part.element != bone.group) {
                    group.remove_children();
                    group.append_copy(part.element);
                }
            }
        }
    }

    void addPoses() {
        const engine::SkeletonData data = compile(posesAsAnimations(mChoreography, placeOf(mSvg)));
        engine::SkeletonPose pose(data);
        addFigure(mName, data, pose);
        for (const engine::AnimationData& animation : data.animations()) {
            pose.sample(animation, 0);
            addFigure(fmt::format("{}_{}", mName, animation.name), data, pose);
        }
    }

    void addStrips() {
        const engine::SkeletonData data = compile(mChoreography);
        engine::SkeletonPose pose(data);
        for (const engine::AnimationData& animation : data.animations()) {
            // A loop's end looks like its start, so its frames stop one step short: 2 seconds give
            // steps of 0.2 and a last frame at 1.8. Otherwise nine steps span the whole and the
            // tenth frame shows the end.
            const double step = animation.duration / (animation.loops ? STRIP_FRAMES : STRIP_FRAMES - 1);
            for (int frame = 0; frame < STRIP_FRAMES; ++frame) {
                pose.sample(animation, frame * step);
                addFigure(fmt::format("{}_strip_{}_{:04}", mName, animation.name, frame + 1), data, pose);
            }
        }
    }

private:
    engine::SkeletonData compile(const Choreography& choreography) const {
        return engine::SkeletonData(engine::XmlDocument(writeSkeleton(mRig, choreography), placeOf(mSvg).file));
    }

    pugi::xml_node append(pugi::xml_node parent, const char* kind, const char* attribute, const std::string& value) {
        pugi::xml_node element = parent.append_child(kind);
        element.append_attribute(attribute) = value.c_str();
        element.append_attribute(LINE_ATTRIBUTE) = placeOf(mSvg).line;
        return element;
    }

    void addFigure(const std::string& name, const engine::SkeletonData& data, const engine::SkeletonPose& pose) {
        pugi::xml_node picture = append(mSvg, "picture", "name", name);
        picture.append_attribute("packed") = "no";
        for (std::size_t slot = 0; slot < data.slots().size(); ++slot) {
            const std::string& part = data.slots()[slot].pictures[pose.picture(slot)];
            if (part.empty())
                continue;
            // SVG applies the list from right to left: the part is scaled, then turned about its
            // joint, then moved into place. Later slots are painted over earlier ones.
            const auto& [x, y, rotation, scaleX, scaleY] = pose.transform(slot);
            append(picture, "use", "href", fmt::format("@{}/{}#", SKELETON_ATLAS, part)).append_attribute("transform") =
                fmt::format("translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.3f} {:.3f})", x, y, rotation, scaleX,
                            scaleY)
                    .c_str();
        }
    }

    pugi::xml_node mSvg;
    std::string mName;
    Rig mRig;
    Choreography mChoreography;
};

} // namespace

void packSkeletons(const Settings& settings, Pack& pack) {
    for (const fs::path& file : findSources(settings.content / SKELETON_FOLDER, ".svg")) {
        pugi::xml_document document;
        loadSvgSource(file, document);
        const std::string name = file.stem();
        // The text after the last underscore: `hero_12` gives 12. Without an underscore rfind
        // returns npos, which plus 1 is 0, so the whole name is used.
        const std::string number = name.substr(name.rfind('_') + 1);
        pack.add(fmt::format("data/skelrig/character_skeleton_{}.xml", number),
                 writeSkeleton(Rig(document.child("svg"), name), readChoreography(file)));
    }
}

void addCharacterPictures(const fs::path& file, pugi::xml_document& document) {
    Album album(document.child("svg"), file);
    album.addParts();
    album.addPoses();
    album.addStrips();
}

} // namespace packer
