/*
 * Writes a rig and its choreography as the XML text of a skeleton. For each animation and bone it
 * picks one timeline, works out what its keys ask of the bone, and writes a track of moves and a
 * track of picture changes, leaving out tracks that would say nothing. A key's clauses move bones,
 * switch their pictures or bring in a named pose. The slots come last because the animations help
 * decide which bones need one.
 */
#include "tools/packer/skeleton/SkeletonWriter.h"

#include "tools/packer/art/Expression.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <sstream>

namespace packer {
namespace {

using engine::BoneTransform;
using Clauses = std::vector<Choreography::Clause>;

/// What one key asks of one bone.
struct BoneState {
    BoneTransform offset;
    std::string picture;
};

// The words after the bone list become X, Y, DEGREES, SCALE and SCALE_Y. Missing ones mean no turn
// and no scaling, except that SCALE_Y follows SCALE: `arm 3 0 15 2` scales both ways by 2.
BoneTransform readMove(const Choreography::Clause& clause) {
    std::vector<double> numbers;
    for (std::size_t at = 1; at < clause.words.size(); ++at)
        numbers.push_back(parseNumber(clause.words[at], clause.place));
    if (numbers.size() < 2 || numbers.size() > 5)
        clause.place.fail("a move is 'BONES X Y [DEGREES [SCALE [SCALE_Y]]]'");
    const auto number = [&](std::size_t at, double fallback) { return at < numbers.size() ? numbers[at] : fallback; };
    return {numbers[0], numbers[1], number(2, 0), number(3, 1), number(4, number(3, 1))};
}

std::string pictureOf(const Rig::Bone& bone, const std::string& choice, const Place& place) {
    if (choice == "none")
        return {};
    if (choice.starts_with('@'))
        return choice.substr(1);
    if (!bone.parts.contains(choice))
        place.fail(fmt::format("the bone '{}' has no variant '{}'", bone.name, choice));
    return bone.parts.at(choice).picture;
}

class Writer {
public:
    Writer(const Rig& rig, const Choreography& choreography) : mRig(rig), mChoreography(choreography) {}

    void write(pugi::xml_node skeleton) {
        mRig.writeBones(skeleton);
        for (const auto& [name, animation] : mChoreography.animations)
            writeAnimation(name, animation, skeleton.append_child("animation"));
        // mSwitchedBones is complete only once every animation is written. A bone that shows
        // nothing at rest still needs a slot if some animation gives it a picture.
        for (const Rig::Bone& bone : mRig.bones()) {
            if (bone.picture.empty() && !mSwitchedBones.contains(bone.name))
                continue;
            pugi::xml_node slot = skeleton.append_child("slot");
            slot.append_attribute("bone") = bone.name.c_str();
            slot.append_attribute("picture") = bone.picture.c_str();
        }
    }

private:
    bool names(const std::vector<std::string>& boneNames, const Rig::Bone& bone, const Place& place) const {
        // Compares addresses, so `bone` must be the rig's own element, not a copy. count_if looks
        // up every name, where any_of would stop at the first match, so each name reaches
        // Rig::bone with its place.
        return std::ranges::count_if(boneNames, [&](auto& name) { return &mRig.bone(name, place) == &bone; }) > 0;
    }

    void apply(const Clauses& clauses, const Rig::Bone& bone, BoneState& state, std::size_t depth) const {
        for (const Choreography::Clause& clause : clauses) {
            const std::string& head = clause.words.front();
            const std::size_t equals = head.find('=');
            // A lone word without `=` is a pose, whose clauses apply here as if written out; a
            // lone `BONES=CHOICE` switches pictures; more words make a move. The last picture
            // wins, while moves build on each other.
            if (clause.words.size() == 1 && equals == head.npos) {
                apply(pose(head, clause.place, depth), bone, state, depth + 1);
            } else if (!names(splitWords(head.substr(0, equals), ","), bone, clause.place)) {
                continue;
            } else if (clause.words.size() == 1) {
                state.picture = pictureOf(bone, head.substr(equals + 1), clause.place);
            } else {
                BoneTransform move = readMove(clause);
                // Sway scales only the turn: at 0.5 a move of 20 degrees turns the bone by 10 but
                // shifts it in full.
                move.rotation *= bone.sway;
                state.offset = state.offset.shifted(move);
            }
        }
    }

    const Clauses& pose(const std::string& name, const Place& place, std::size_t depth) const {
        if (!mChoreography.poses.contains(name))
            place.fail(fmt::format("there is no pose '{}'", name));
        // Depth starts at 0, so 3 poses that do not repeat nest no deeper than depth 2. Depth 4 is
        // reached only through a pose that contains itself, and the recursion ends here.
        if (depth > mChoreography.poses.size())
            place.fail(fmt::format("the pose '{}' is made of itself", name));
        return mChoreography.poses.at(name);
    }

    void writeAnimation(const std::string& name, const Choreography::Animation& animation, pugi::xml_node element) {
        element.append_attribute("name") = name.c_str();
        element.append_attribute("duration") = shortNumber(animation.duration()).c_str();
        element.append_attribute("loop") = animation.loops;
        if (!animation.fade.empty())
            element.append_attribute("fade") = animation.fade.c_str();
        for (const Rig::Bone& bone : mRig.bones()) {
            // A bone that no timeline names plays the first one, which must exist. If several name
            // it, the last wins; timelines are not merged.
            const Choreography::Timeline* own = &animation.timelines.front();
            for (const Choreography::Timeline& timeline : animation.timelines) {
                if (names(timeline.bones, bone, timeline.place))
                    own = &timeline;
            }
            std::vector<BoneState> states;
            // Each key starts from the rest picture and no offset, so it states the whole look of
            // the bone and takes nothing over from the key before.
            for (const Choreography::Key& key : own->keys)
                apply(key.clauses, bone, states.emplace_back(BoneState{{}, bone.picture}), 0);
            writeMoves(bone, own->keys, states, element);
            writePictures(bone, own->keys, states, element);
        }
    }

    static pugi::xml_node appendTrack(pugi::xml_node animation, const char* kind, const Rig::Bone& bone) {
        pugi::xml_node track = animation.append_child(kind);
        track.append_attribute("bone") = bone.name.c_str();
        return track;
    }

    static pugi::xml_node appendKey(pugi::xml_node track, double time) {
        pugi::xml_node key = track.append_child("key");
        key.append_attribute("time") = shortNumber(time).c_str();
        return key;
    }

    static void writeMoves(const Rig::Bone& bone, const std::vector<Choreography::Key>& keys,
                           const std::vector<BoneState>& states, pugi::xml_node animation) {
        // Once one key moves the bone, all are written: a key with only a time is then the return
        // to rest.
        if (std::ranges::all_of(states, [](const BoneState& state) { return state.offset == BoneTransform{}; }))
            return;
        pugi::xml_node track = appendTrack(animation, "move", bone);
        if (bone.lag > 0)
            track.append_attribute("lag") = shortNumber(bone.lag).c_str();
        for (std::size_t index = 0; index < keys.size(); ++index) {
            pugi::xml_node key = appendKey(track, keys[index].time);
            if (!keys[index].ease.empty())
                key.append_attribute("ease") = keys[index].ease.c_str();
            writeTransform(key, states[index].offset);
        }
    }

    void writePictures(const Rig::Bone& bone, const std::vector<Choreography::Key>& keys,
                       const std::vector<BoneState>& states, pugi::xml_node animation) {
        pugi::xml_node track;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            // Only changes get a key, and the first key is compared with the rest picture. With
            // `open` at rest, the keys open, shut, shut, open write the second and the fourth.
            if (states[index].picture == (index == 0 ? bone.picture : states[index - 1].picture))
                continue;
            if (!track)
                track = appendTrack(animation, "show", bone);
            appendKey(track, keys[index].time).append_attribute("picture") = states[index].picture.c_str();
            mSwitchedBones.insert(bone.name);
        }
    }

    const Rig& mRig;
    const Choreography& mChoreography;
    std::set<std::string> mSwitchedBones;
};

} // namespace

std::string writeSkeleton(const Rig& rig, const Choreography& choreography) {
    pugi::xml_document document;
    Writer(rig, choreography).write(document.append_child("skeleton"));
    std::ostringstream text;
    document.save(text, "");
    return text.str();
}

} // namespace packer
