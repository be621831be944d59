#pragma once

#include "tools/packer/core/Place.h"

#include <map>

namespace packer {

/// The poses and animations of ".anim" files, as written. What their clauses mean depends on the rig that plays them.
struct Choreography {
    /// The name of a pose, a move or a change of picture.
    struct Clause {
        std::vector<std::string> words;
        Place place;
    };

    struct Key {
        double time = 0;
        /// Empty for the default.
        std::string ease;
        std::vector<Clause> clauses;
    };

    /// Keys for the named bones. The first timeline of an animation names none and moves all that the others leave.
    struct Timeline {
        std::vector<std::string> bones;
        std::vector<Key> keys;
        Place place;
    };

    struct Animation {
        bool loops = false;
        /// Empty for the default.
        std::string fade;
        std::vector<Timeline> timelines;

        double duration() const { return timelines.front().keys.back().time; }
    };

    /// A pose that is already known gains the file's clauses; an animation that is already known is replaced.
    void read(const std::filesystem::path& file);

    std::map<std::string, std::vector<Clause>> poses;
    std::map<std::string, Animation> animations;
};

} // namespace packer
