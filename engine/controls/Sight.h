#pragma once

#include "engine/core/Geometry.h"

#include <climits>
#include <optional>
#include <vector>

namespace engine {

class DisplayObject;

/// What a player sees of the display tree at one moment: each text, word drawn into a picture, button, panel and
/// picture that shows, in the order in which they are painted, and what hides what lies wholly beneath it.
///
/// Four things hide: the clips of the sprites above an object, which cut it to what they show; a full-stage cover
/// (the darkness behind a popup or a dialog, a screen's own backdrop), which hides all painted before it; the frame
/// of a window over the screen (the panel beneath all else in a `SightRole::Window`); and any other panel painted
/// later, a button's skin and a text's soft plate left out. The last three hide only what their own clips leave of
/// them. Callouts keep clear of the texts in sight by it, and the tour's layout check judges a screen by it.
class Sight {
public:
    /// Nothing fainter is seen.
    static constexpr double SEEN_ALPHA = 0.05;
    /// Nothing fainter hides what lies beneath it.
    static constexpr double COVER_ALPHA = 0.5;
    /// A box lies within another that it passes by this much, in points: glyph pictures keep a soft margin.
    static constexpr double TOLERANCE = 1;

    struct Seen {
        enum class Kind {
            Text,
            /// Words drawn into a picture, read as a text.
            Words,
            Button,
            /// A nine-slice picture other than a button's skin or a text's plate; a window's frame too.
            Panel,
            /// Any picture, with its texture's marks.
            Picture,
        };
        Kind kind;
        const DisplayObject* object;
        /// On the stage, cut to its clips.
        Rect box;
        /// From the object's own space to the stage's.
        Matrix toStage;
        /// Where its clips leave it in sight, if any clip it.
        std::optional<Rect> clip;
        /// In scrolled content, the part of the stage that shows the current page.
        std::optional<Rect> page;
        /// Its place in the order of painting.
        int order;
        /// A panel that is the frame of a window over the screen.
        bool frame = false;
    };

    struct Cover {
        enum class Kind { Stage, Frame, Panel };
        Kind kind;
        const DisplayObject* object;
        /// What it hides, on the stage: what its clips leave of it.
        Rect area;
        int order;
    };

    /// Looks at `root` and all that shows below it on a stage of `stageArea`, where `except` and all below it are left
    /// out.
    Sight(const DisplayObject& root, const Rect& stageArea, const DisplayObject* except = nullptr);

    const std::vector<Seen>& seen() const { return mSeen; }
    const std::vector<Cover>& covers() const { return mCovers; }
    /// True when something painted after `after`, and no later than `until`, hides all of `area`. A panel does not hide
    /// what lies under it from itself: painted over a button or a face, it is what hides them. Without `byPanels`,
    /// only the full-stage covers and the windows' frames count.
    bool hides(const Rect& area, int after, int until = INT_MAX, const DisplayObject* from = nullptr,
               bool byPanels = true) const;
    /// Where the texts and the words in pictures lie that nothing hides whole.
    std::vector<Rect> texts() const;

    static bool within(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - TOLERANCE && inner.y >= outer.y - TOLERANCE &&
               inner.right() <= outer.right() + TOLERANCE && inner.bottom() <= outer.bottom() + TOLERANCE;
    }
    /// True where two boxes have more in common than the tolerance, across and down.
    static bool meets(const Rect& a, const Rect& b) {
        const Rect common = a.intersected(b);
        return common.width > TOLERANCE && common.height > TOLERANCE;
    }

private:
    struct Walk;

    void walk(const DisplayObject& object, const Matrix& toStage, double alpha, const Walk& around);
    void see(Seen::Kind kind, const DisplayObject& object, const Rect& box, const Matrix& toStage, const Walk& around,
             int order);
    void cover(Cover::Kind kind, const DisplayObject& object, const Rect& area, double alpha, const Walk& around,
               int order);

    Rect mStageArea;
    const DisplayObject* mExcept;
    std::vector<Seen> mSeen;
    std::vector<Cover> mCovers;
    int mOrder = 0;
};

} // namespace engine
