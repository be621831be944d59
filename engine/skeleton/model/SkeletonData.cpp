/*
 * Turns a skeleton document into flat lists of bones, slots and animations that refer to each
 * other by index. A nested reader fills the lists in that order, because slots look up bones and
 * animation tracks look up both. It refuses whatever the posing code could not handle, such as a
 * parent that comes too late, a duration of 0 or keys out of order. Once constructed, the lists no
 * longer change, and the look-ups by name search them from the front.
 */
#include "engine/skeleton/model/SkeletonData.h"

#include "engine/data/Error.h"
#include "engine/data/Xml.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <utility>

namespace engine {

namespace {

/// The most bones, animations or pictures of one slot; it keeps the look-ups by name cheap whatever a file holds.
constexpr std::size_t MAX_ITEMS = 256;
constexpr double DEFAULT_FADE_SECONDS = 0.1;

constexpr std::array<std::pair<std::string_view, KeyEase>, 4> EASES{
    {{"linear", KeyEase::Linear}, {"in", KeyEase::In}, {"out", KeyEase::Out}, {"inOut", KeyEase::InOut}}};

// `projection` picks what to compare, either a member of the item or, with `std::identity`, the
// item itself. The first match wins.
template <class Items, class Value, class Projection>
std::optional<std::size_t> indexOf(const Items& items, const Value& value, Projection projection) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (std::invoke(projection, items[index]) == value)
            return index;
    }
    return std::nullopt;
}

template <class Item>
std::string readNewName(const XmlElement& element, const std::vector<Item>& earlier) {
    std::string name = element.attribute("name");
    if (indexOf(earlier, name, &Item::name))
        element.fail(fmt::format("the name \"{}\" is used twice", name));
    // `earlier` does not hold the new item yet, so the 256th still passes and the 257th fails.
    if (earlier.size() == MAX_ITEMS)
        element.fail("there are too many of these");
    return name;
}

// The defaults change nothing, so the same reading suits a bone's resting place and a key's offset
// from it.
BoneTransform readTransform(const XmlElement& element) {
    return {element.number("x", 0), element.number("y", 0), element.number("rotation", 0), element.number("scaleX", 1),
            element.number("scaleY", 1)};
}

// Posing divides by the values read here: a loop by its duration, a limb by its length.
double readPositive(const XmlElement& element, std::string_view name) {
    const double value = element.number(name);
    if (value <= 0)
        element.fail(fmt::format("{} must be above 0", name));
    return value;
}

double readSeconds(const XmlElement& element, std::string_view name, double fallback) {
    const double value = element.number(name, fallback);
    if (value < 0)
        element.fail(fmt::format("{} must not be negative", name));
    return value;
}

// A key without an ease gets `inOut`. `fail` must not return, since no value follows it.
KeyEase readEase(const XmlElement& key) {
    const std::string name = key.attribute("ease", "inOut");
    for (const auto& [easeName, ease] : EASES) {
        if (easeName == name)
            return ease;
    }
    key.fail(fmt::format("unknown ease \"{}\"", name));
}

/// The keys of a track: at least one, in the order of their times, all within the animation.
std::vector<XmlElement> checkedKeys(const XmlElement& track, double duration) {
    std::vector<XmlElement> keys = track.children("key");
    if (keys.empty())
        track.fail("a track needs a key");
    // Starting at 0 also refuses a negative first time. Equal times pass and make a jump: with
    // keys at 0, 0.5 and 0.5, the last one takes over at 0.5.
    double earliest = 0;
    for (const XmlElement& key : keys) {
        const double time = key.number("time");
        if (time < earliest || time > duration)
            key.fail("its time is out of order or outside the animation");
        earliest = time;
    }
    return keys;
}

} // namespace

// Fills the private lists of a skeleton under construction. An item is appended only after it has
// been read completely, so while it is being read it cannot find itself.
class SkeletonData::Reader {
public:
    explicit Reader(SkeletonData& data) : mData(data) {}

    void read(const XmlElement& root) {
        if (root.name() != "skeleton")
            root.fail("this is not a skeleton");
        for (const XmlElement& element : root.children("bone"))
            mData.mBones.push_back(readBone(element));
        for (const XmlElement& element : root.children("slot"))
            mData.mSlots.push_back(readSlot(element));
        for (const XmlElement& element : root.children("animation")) {
            mData.mAnimations.push_back(readAnimation(element));
        }
        // This has to wait for the animations, since their keys add pictures to the slots. The
        // names in a list are all different, so first and last are both empty only when the single
        // entry is empty: a slot with "" and "palm" passes, one with just "" fails.
        for (const SlotData& slot : mData.mSlots) {
            if (slot.pictures.back().empty() && slot.pictures.front().empty()) {
                root.fail(fmt::format("the slot of \"{}\" never shows a picture", mData.mBones[slot.bone].name));
            }
        }
    }

private:
    /// Only bones read so far are found, which rules out cycles.
    std::size_t findBone(const XmlElement& element, std::string_view attribute) const {
        const std::string name = element.attribute(attribute);
        const auto bone = indexOf(mData.mBones, name, &BoneData::name);
        if (!bone)
            element.fail(fmt::format("no bone \"{}\" comes before it", name));
        return *bone;
    }

    BoneData readBone(const XmlElement& element) const {
        BoneData bone;
        bone.name = readNewName(element, mData.mBones);
        bone.rest = readTransform(element);
        if (element.hasAttribute("parent"))
            bone.parent = findBone(element, "parent");
        // The bone reached for must come earlier in the file, just like a parent, because posing
        // places the bones in a single pass. `length` is read only for such limbs.
        if (element.hasAttribute("reach")) {
            bone.reach = findBone(element, "reach");
            bone.length = readPositive(element, "length");
        }
        return bone;
    }

    SlotData readSlot(const XmlElement& element) const {
        const std::size_t bone = findBone(element, "bone");
        if (indexOf(mData.mSlots, bone, &SlotData::bone))
            element.fail("its bone has a slot already");
        // The resting picture takes index 0 even when its name is empty; a pose falls back to that
        // index where no key applies.
        return {bone, {element.attribute("picture", "")}};
    }

    AnimationData readAnimation(const XmlElement& element) {
        AnimationData animation;
        animation.name = readNewName(element, mData.mAnimations);
        // The duration comes before the tracks, because their keys are checked against it.
        animation.duration = readPositive(element, "duration");
        animation.loops = element.boolean("loop", false);
        animation.fade = readSeconds(element, "fade", DEFAULT_FADE_SECONDS);
        for (const XmlElement& track : element.children("move")) {
            animation.boneTracks.push_back(readBoneTrack(track, animation.duration));
        }
        for (const XmlElement& track : element.children("show")) {
            animation.pictureTracks.push_back(readPictureTrack(track, animation.duration));
        }
        return animation;
    }

    BoneTrack readBoneTrack(const XmlElement& element, double duration) const {
        BoneTrack track{findBone(element, "bone"), readSeconds(element, "lag", 0), {}};
        for (const XmlElement& key : checkedKeys(element, duration)) {
            track.keys.push_back({key.number("time"), readEase(key), readTransform(key)});
        }
        return track;
    }

    // Not const, since a key may add a picture to the slot. That list is shared by all animations
    // of the skeleton.
    PictureTrack readPictureTrack(const XmlElement& element, double duration) {
        const auto slot = indexOf(mData.mSlots, findBone(element, "bone"), &SlotData::bone);
        if (!slot)
            element.fail("its bone has no slot");
        PictureTrack track{*slot, {}};
        for (const XmlElement& key : checkedKeys(element, duration)) {
            track.keys.push_back({key.number("time"), listPicture(key, mData.mSlots[*slot].pictures)});
        }
        return track;
    }

    // Gives the index of the key's picture, appending it if it is new. With a resting "fist", the
    // first "palm" becomes 1, a later "palm" is 1 again and "fist" is 0. Nothing is removed or
    // reordered, so indices given out earlier stay valid.
    static std::size_t listPicture(const XmlElement& key, std::vector<std::string>& pictures) {
        const std::string name = key.attribute("picture", "");
        if (const auto known = indexOf(pictures, name, std::identity{}))
            return *known;
        if (pictures.size() == MAX_ITEMS)
            key.fail("its slot has too many pictures");
        pictures.push_back(name);
        return pictures.size() - 1;
    }

    SkeletonData& mData;
};

// The file name is kept for the errors of later look-ups, when the document is no longer at hand.
SkeletonData::SkeletonData(const XmlDocument& document) : mFileName(document.name()) {
    Reader(*this).read(document.root());
}

// The reference stays valid as long as this skeleton does; an armature keeps a pointer to it while
// it plays.
const AnimationData& SkeletonData::animation(std::string_view name) const {
    const auto index = indexOf(mAnimations, name, &AnimationData::name);
    if (!index)
        throw Error(fmt::format("{}: there is no animation \"{}\"", mFileName, name));
    return mAnimations[*index];
}

std::size_t SkeletonData::slotOfBone(std::string_view boneName) const {
    const auto bone = indexOf(mBones, boneName, &BoneData::name);
    // A bone without a slot ends in the same error as an unknown bone.
    const auto slot = bone ? indexOf(mSlots, *bone, &SlotData::bone) : std::nullopt;
    if (!slot)
        throw Error(fmt::format("{}: there is no bone \"{}\" with a slot", mFileName, boneName));
    return *slot;
}

} // namespace engine
