/*
 * Parses ".anim" text line by line into poses and animations. read keeps track of the animation
 * that is open: a heading opens it, "only" starts another timeline in it, and any other line adds
 * keys to its latest timeline. Clauses are merely split into words and keep their place for later.
 * The finished animations are checked at the end, because a timeline may be spread over many
 * lines.
 */
#include "tools/packer/skeleton/Choreography.h"

#include <fmt/format.h>
#include <set>
#include <utility>

namespace packer {
namespace {

using Words = std::vector<std::string>;

const std::set<std::string_view> EASES{"linear", "in", "out"};

/// Appends the clauses of `text`, whose first `skipped` words belong to the statement.
void readClauses(std::string_view text, std::size_t skipped, const Place& place,
                 std::vector<Choreography::Clause>& clauses) {
    for (const std::string& clause : splitWords(text, ";")) {
        Words words = splitWords(clause);
        // Only the first clause has words to skip, so the count drops to 0 after it. With 2
        // skipped, "pose crouch hip low; head down" gives "hip low" and "head down".
        words.erase(words.begin(), words.begin() + std::ptrdiff_t(std::min(std::exchange(skipped, 0), words.size())));
        if (!words.empty())
            clauses.push_back({std::move(words), place});
    }
}

Choreography::Animation readHeading(const Words& words, const Place& place) {
    Choreography::Animation animation;
    // This timeline without bones must come first, since duration() reads its last key.
    animation.timelines.push_back({{}, {}, place});
    for (std::size_t at = 2; at < words.size(); ++at) {
        if (words[at] == "loop")
            animation.loops = true;
        else if (words[at] == "fade" && at + 1 < words.size() && parseNumber(words[at + 1], place) >= 0)
            animation.fade = words[++at];
        else
            place.fail(fmt::format("'{}' is neither 'loop' nor 'fade SECONDS'", words[at]));
    }
    return animation;
}

// "0 stand | 0.4 out crouch; head down" gives a key at 0 with the default ease and one at 0.4 with
// the ease "out" and two clauses.
void readKeys(const SourceLine& line, std::vector<Choreography::Key>& keys) {
    for (const std::string& text : splitWords(line.text, "|")) {
        const Words words = splitWords(text);
        if (words.size() < 2)
            line.place.fail("a key is a time and a pose");
        Choreography::Key key{parseNumber(words[0], line.place), EASES.contains(words[1]) ? words[1] : "", {}};
        // Equal times are allowed. The order holds across lines too, as `keys` may already have
        // entries from earlier ones; the first key may not be negative.
        if (key.time < (keys.empty() ? 0 : keys.back().time))
            line.place.fail(fmt::format("the key at {} is out of order", words[0]));
        readClauses(text, key.ease.empty() ? 1 : 2, line.place, key.clauses);
        keys.push_back(std::move(key));
    }
}

void check(const Choreography::Animation& animation) {
    for (const Choreography::Timeline& timeline : animation.timelines) {
        // The first timeline is visited first, and the test for empty keys precedes duration(),
        // which would otherwise read the last key of an empty list.
        if (timeline.keys.empty() || animation.duration() <= 0)
            timeline.place.fail("keys that take some time must follow");
        if (timeline.keys.back().time > animation.duration())
            timeline.place.fail("these keys go on after the animation has ended");
    }
}

} // namespace

void Choreography::read(const std::filesystem::path& file) {
    Animation* open = nullptr;
    for (const SourceLine& line : readSourceLines(file)) {
        const Words words = splitWords(line.text);
        if (words.size() < 2) {
            line.place.fail(fmt::format("something must follow '{}'", line.text));
        } else if (words[0] == "pose") {
            readClauses(line.text, 2, line.place, poses[words[1]]);
            open = nullptr;
        } else if (words[0] == "animation") {
            // The pointer stays good while other entries are added, because a std::map does not
            // move its elements.
            open = &(animations[words[1]] = readHeading(words, line.place));
        } else if (!open) {
            line.place.fail("expected 'pose' or 'animation'");
        } else if (words[0] == "only") {
            open->timelines.push_back({splitWords(words[1], ","), {}, line.place});
        } else {
            readKeys(line, open->timelines.back().keys);
        }
    }
    for (const auto& [name, animation] : animations)
        check(animation);
}

} // namespace packer
