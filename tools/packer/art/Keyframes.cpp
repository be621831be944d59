#include "tools/packer/art/Keyframes.h"

#include "engine/data/Text.h"
#include "tools/packer/art/Expression.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace packer {
namespace {

/// Lets a key written as 33% or 67% catch the frame at a third or two thirds.
constexpr double STEP_TOLERANCE = 0.006;

enum class Motion { Smooth, Linear, Step };

const std::map<std::string, Motion> MOTIONS{
    {"smooth", Motion::Smooth}, {"linear", Motion::Linear}, {"step", Motion::Step}};

const std::map<std::string, double Movement::*> PROPERTIES{
    {"x", &Movement::x},         {"y", &Movement::y},       {"rotate", &Movement::rotate}, {"skew", &Movement::skew},
    {"scale", &Movement::scale}, {"sx", &Movement::scaleX}, {"sy", &Movement::scaleY}};

/// One property's value over the time from 0 to 1.
class Curve {
public:
    Curve(std::vector<std::string> words, bool loop, const Place& place) : mLoop(loop) {
        if (!words.empty() && MOTIONS.contains(words.front())) {
            mMotion = MOTIONS.at(words.front());
            words.erase(words.begin());
        }
        if (words.empty())
            place.fail("a track has no values");
        for (const std::string& word : words)
            mKeys.push_back(parseKey(word, place));
        closeEnds();
        spreadUnplacedKeys();
        if (!std::is_sorted(mKeys.begin(), mKeys.end(), [](auto& a, auto& b) { return a.time < b.time; }))
            place.fail("the times of a track must rise from 0% to 100%");
    }

    double at(double time) const {
        const double reach = time + (mMotion == Motion::Step ? STEP_TOLERANCE : 0);
        std::size_t i = 0;
        while (i + 1 < mKeys.size() && mKeys[i + 1].time <= reach)
            ++i;
        if (mMotion == Motion::Step || i + 1 == mKeys.size())
            return mKeys[i].value;
        const double span = mKeys[i + 1].time - mKeys[i].time;
        const double rise = mKeys[i + 1].value - mKeys[i].value;
        const double t = (time - mKeys[i].time) / span;
        if (mMotion == Motion::Linear)
            return mKeys[i].value + rise * t;
        return mKeys[i].value + rise * t * t * (3 - 2 * t) +
               span * t * (1 - t) * (tangent(i) * (1 - t) - tangent(i + 1) * t);
    }

private:
    struct Keyframe {
        double time;
        double value;
    };

    static Keyframe parseKey(const std::string& word, const Place& place) {
        const std::size_t mark = word.find("%:");
        if (mark == word.npos)
            return {NAN, parseNumber(word, place)};
        return {parseNumber(word.substr(0, mark), place) / 100, parseNumber(word.substr(mark + 2), place)};
    }

    void closeEnds() {
        if (std::isnan(mKeys.front().time))
            mKeys.front().time = 0;
        if (mKeys.front().time != 0)
            mKeys.insert(mKeys.begin(), {0, mKeys.front().value});
        if (!mLoop && std::isnan(mKeys.back().time))
            mKeys.back().time = 1;
        if (mKeys.back().time != 1)
            mKeys.push_back({1, mLoop ? mKeys.front().value : mKeys.back().value});
    }

    void spreadUnplacedKeys() {
        for (std::size_t placed = 0, i = 1; i < mKeys.size(); ++i) {
            if (std::isnan(mKeys[i].time))
                continue;
            for (std::size_t j = placed + 1; j < i; ++j)
                mKeys[j].time = std::lerp(mKeys[placed].time, mKeys[i].time, double(j - placed) / double(i - placed));
            placed = i;
        }
    }

    double slope(std::size_t segment) const {
        const double span = mKeys[segment + 1].time - mKeys[segment].time;
        return span > 0 ? (mKeys[segment + 1].value - mKeys[segment].value) / span : 0;
    }

    /// The harmonic mean of the slopes on both sides, which keeps a cubic from overshooting its keys.
    double tangent(std::size_t key) const {
        const std::size_t last = mKeys.size() - 1;
        if (!mLoop && (key == 0 || key == last))
            return 0;
        const double before = slope(key == 0 ? last - 1 : key - 1);
        const double after = slope(key == last ? 0 : key);
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }

    std::vector<Keyframe> mKeys;
    Motion mMotion = Motion::Smooth;
    bool mLoop;
};

void applyTrack(std::vector<std::string> words, bool loop, std::vector<Pose>& poses, const Place& place) {
    const std::string target = words.front();
    const std::size_t dot = target.rfind('.');
    const std::string property = target.substr(dot + 1);
    if (dot == target.npos || (property != "opacity" && !PROPERTIES.contains(property)))
        place.fail(fmt::format("'{}' should be an id and x, y, rotate, skew, scale, sx, sy or opacity", target));
    words.erase(words.begin());
    const Curve curve(words, loop, place);
    const std::size_t steps = loop ? poses.size() : std::max<std::size_t>(poses.size() - 1, 1);
    for (const std::string& id : splitWords(target.substr(0, dot), ",")) {
        for (std::size_t frame = 0; frame < poses.size(); ++frame) {
            const double value = curve.at(double(frame) / double(steps));
            if (property == "opacity")
                poses[frame][id].opacity = value;
            else
                poses[frame][id].*PROPERTIES.at(property) = value;
        }
    }
}

} // namespace

std::string Movement::transform(double pivotX, double pivotY) const {
    return fmt::format("translate({} {}) rotate({}) skewX({}) scale({} {}) translate({} {})", shortNumber(pivotX + x),
                       shortNumber(pivotY + y), shortNumber(rotate), shortNumber(skew), shortNumber(scale * scaleX),
                       shortNumber(scale * scaleY), shortNumber(-pivotX), shortNumber(-pivotY));
}

std::vector<Pose> posesOf(std::string_view tracks, int frameCount, bool loop, const Place& place) {
    std::vector<Pose> poses(frameCount);
    Place line = place;
    for (const std::string& text : engine::split(tracks, "\n")) {
        for (const std::string& track : splitWords(text, ";")) {
            if (const std::vector<std::string> words = splitWords(track); !words.empty())
                applyTrack(words, loop, poses, line);
        }
        ++line.line;
    }
    return poses;
}

} // namespace packer
