#pragma once

#include "engine/display/Sprite.h"

#include <optional>
#include <vector>

namespace engine {

class Image;
class NineSliceImage;
class TouchEvent;

/// The side of its origin on which a callout stands. `Any` takes the first that has room.
enum class CalloutSide { Any, Up, Down, Left, Right };

/// The room that a callout keeps from each edge of the stage.
struct CalloutMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// Along its side of the origin a callout stands centred, or leans towards the start (left, or top) or the end of the
/// stage, with its arrow near its other end.
enum class CalloutLean { None, Start, End };

struct CalloutOptions {
    CalloutSide side = CalloutSide::Any;
    /// Where its side would leave it over its origin, it stands on the opposite side, if that one keeps it clear.
    bool keepsOriginClear = false;
    /// Nothing else takes touches while it is open.
    bool modal = false;
    CalloutLean lean = CalloutLean::None;
    /// Such a callout also closes when its origin is disposed.
    bool closesOnOutsideTouch = true;
    /// Room of its own from the stage's edges, in place of the shared `stageMargin()`.
    std::optional<CalloutMargins> stageMargins;
    /// A part of the stage that a callout of side `Any` leaves in sight, on the first side that keeps both it and the
    /// origin clear, if one does.
    std::optional<Rect> keepsClearOf;
    /// It moves along its side, as far as its arrow still reaches the origin, or else takes another side if it may
    /// stand on any, so that each text beneath it is either wholly covered or wholly in sight.
    bool keepsTextsWhole = false;
    /// A part of its content that reaches out of the frame, from the frame's top left corner. Where it keeps texts
    /// whole, it also keeps this part off every text.
    std::optional<Rect> overhang;
    /// The highest that the overhang stands on the stage: beside a frame that stands higher, the content steps it down
    /// to there.
    std::optional<double> overhangTop;
};

/// Where a callout stands: its side of the origin and its frame, the arrow left out.
struct CalloutPlacement {
    CalloutSide side;
    Rect frame;
};

/// Content that stands beside its callout's frame in a way of its own, as the hero beside a hint. Each time the callout
/// chooses its place, it first lets the content choose how to stand beside what it points at, on the stage at
/// `originOnStage`, and then places itself by the options that the content gives back for the ones it was shown with.
class CalloutContent {
public:
    /// `textsOnStage` are the texts in sight that the callout stands among, where it keeps them whole.
    virtual CalloutOptions standBeside(const Rect& originOnStage, const CalloutOptions& options,
                                       const std::vector<Rect>& textsOnStage) = 0;

protected:
    ~CalloutContent() = default;
};

/// A speech bubble around any content. It follows its origin and the content's size, and keeps inside the stage.
///
///     mHint = Callout::show(label, button, {.side = CalloutSide::Up});
///
/// It opens on top of the stage and may be moved into any other sprite. When it is first drawn it shows, with its
/// content, even if either was hidden. Closing and disposing are one thing: `Event::CLOSE` is sent and then the content
/// is disposed, so a `WeakRef` to a callout reads as null once it is closed.
class Callout : public Sprite {
public:
    static constexpr double DEFAULT_STAGE_MARGIN = 8;

    static Ref<Callout> show(DisplayObject* content, DisplayObject* origin, CalloutOptions options = {});
    /// The room that every callout keeps from the stage's edges, unless it has margins of its own.
    static double stageMargin();
    static void setStageMargin(double margin);
    /// How near to either end of the frame's side the middle of the arrow may come.
    static double arrowInset();
    /// The frame's room around its content on each side.
    static double framePadding();
    /// Where on the stage a callout around content of `contentSize` stands, unscaled, when it points at `origin`
    /// among the texts in sight on the stage, `texts`.
    static CalloutPlacement placement(Size contentSize, const Rect& origin, const CalloutOptions& options,
                                      const std::vector<Rect>& texts);
    /// Where the arrow of a callout that stands at `placement` lies, as it points at `origin`, outside the frame.
    static Rect arrowArea(const CalloutPlacement& placement, const Rect& origin);

    /// Use `show`.
    Callout(DisplayObject* content, DisplayObject* origin, CalloutOptions options);

    void close() { dispose(); }
    DisplayObject* content() const { return mContent; }
    /// What it points at, while that exists.
    DisplayObject* origin() const { return mOrigin.get(); }
    /// Takes the content out, so that it outlives the callout.
    Ref<DisplayObject> detachContent();
    /// The side that it stands on now.
    CalloutSide side() const { return mSide; }
    /// Where on the stage its arrow points, unless the arrow is hidden.
    std::optional<Point> arrowTip() const;
    /// Where on the stage its arrow lies, unless the arrow is hidden.
    std::optional<Rect> arrowBounds() const;
    /// How often it has chosen its place: as it opens, and again only when what its place depends on has changed.
    int numPlacements() const { return mNumPlacements; }

    Rect transformedBounds(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;

protected:
    void onDispose() override;

private:
    void layoutDueCB();
    void stageTouchCB(TouchEvent& event);
    void layOut();
    void fitFrameToContent();
    void placeArrow(Point target);

    /// As it was shown with them.
    CalloutOptions mGivenOptions;
    /// As its content last chose them.
    CalloutOptions mOptions;
    CalloutSide mSide;
    Ref<DisplayObject> mContent;
    WeakRef<DisplayObject> mOrigin;
    /// Where on the stage the origin was last seen.
    Rect mOriginArea;
    /// What it last chose its place for: the origin's area and the room on the stage, its own size, and how its parent
    /// lies on the stage. The texts beneath it are left out, for what passes beneath it never moves it.
    struct Placed {
        Rect originArea;
        Size size;
        Rect room;
        Matrix parentOnStage;
        bool operator==(const Placed&) const = default;
    };
    std::optional<Placed> mPlacement;
    int mNumPlacements = 0;
    Ref<NineSliceImage> mFrame;
    Ref<Image> mArrow;
    double mPadding;
    bool mRevealed = false;
};

} // namespace engine
