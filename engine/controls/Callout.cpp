#include "engine/controls/Callout.h"

#include "engine/controls/Control.h"
#include "engine/controls/ControlTheme.h"
#include "engine/controls/LayoutOrder.h"
#include "engine/controls/Sight.h"
#include "engine/core/RunState.h"
#include "engine/display/InputEvents.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

namespace engine {
namespace {

/// Keeps the arrow off the frame's round corners.
constexpr double CORNER_ROOM = 9;
constexpr std::array SIDES_BY_PREFERENCE{CalloutSide::Down, CalloutSide::Up, CalloutSide::Right, CalloutSide::Left};

struct StageMargin {
    double points = Callout::DEFAULT_STAGE_MARGIN;
};

bool isVertical(CalloutSide side) {
    return side == CalloutSide::Up || side == CalloutSide::Down;
}

CalloutSide opposite(CalloutSide side) {
    switch (side) {
    case CalloutSide::Up: return CalloutSide::Down;
    case CalloutSide::Left: return CalloutSide::Right;
    case CalloutSide::Right: return CalloutSide::Left;
    case CalloutSide::Down:
    case CalloutSide::Any: return CalloutSide::Up;
    }
    return CalloutSide::Up;
}

/// An origin without size is covered where its centre is.
bool covers(const Rect& frame, const Rect& origin) {
    return !frame.intersected(origin).isEmpty() || frame.contains(origin.center());
}

/// Where a frame of `size` stands on one side of `origin`, `distance` away, before it is moved into the stage.
Rect placeBeside(const Rect& origin, CalloutSide side, Size size, double distance) {
    Rect frame{origin.center().x - size.width / 2, origin.center().y - size.height / 2, size.width, size.height};
    switch (side) {
    case CalloutSide::Up: frame.y = origin.y - distance - size.height; break;
    case CalloutSide::Left: frame.x = origin.x - distance - size.width; break;
    case CalloutSide::Right: frame.x = origin.right() + distance; break;
    case CalloutSide::Down:
    case CalloutSide::Any: frame.y = origin.bottom() + distance; break;
    }
    return frame;
}

/// Moves a centred frame along its side until the middle of its arrow, `arrowInset` from its end, meets the origin.
Rect lean(Rect frame, CalloutSide side, CalloutLean lean, double arrowInset) {
    const double length = isVertical(side) ? frame.width : frame.height;
    const double shift = lean == CalloutLean::None ? 0 : std::max(length / 2 - arrowInset, 0.0);
    (isVertical(side) ? frame.x : frame.y) += lean == CalloutLean::Start ? -shift : shift;
    return frame;
}

/// What does not fit is centred.
double moveInto(double start, double length, double roomStart, double roomLength) {
    const double slack = roomLength - length;
    return slack < 0 ? roomStart + slack / 2 : std::clamp(start, roomStart, roomStart + slack);
}

Rect moveInto(const Rect& frame, const Rect& room) {
    return {moveInto(frame.x, frame.width, room.x, room.width), moveInto(frame.y, frame.height, room.y, room.height),
            frame.width, frame.height};
}

/// The side on which the frame has to be pushed least towards its origin to stay in the room.
CalloutSide roomiestSide(const Rect& origin, Size size, double distance, const Rect& room) {
    const auto push = [&](CalloutSide side) {
        const Rect wanted = placeBeside(origin, side, size, distance);
        switch (side) {
        case CalloutSide::Up: return std::max(room.y - wanted.y, 0.0);
        case CalloutSide::Left: return std::max(room.x - wanted.x, 0.0);
        case CalloutSide::Right: return std::max(wanted.right() - room.right(), 0.0);
        default: return std::max(wanted.bottom() - room.bottom(), 0.0);
        }
    };
    return *std::min_element(SIDES_BY_PREFERENCE.begin(), SIDES_BY_PREFERENCE.end(),
                             [&](CalloutSide a, CalloutSide b) { return push(a) < push(b); });
}

/// The part of the stage that a callout with `options` keeps inside.
Rect roomOnStage(const CalloutOptions& options) {
    const double shared = Callout::stageMargin();
    const CalloutMargins margins = options.stageMargins.value_or(CalloutMargins{shared, shared, shared, shared});
    return {margins.left, margins.top, stage().stageWidth() - margins.left - margins.right,
            stage().stageHeight() - margins.top - margins.bottom};
}

/// How far the frame stands from its origin.
double arrowLength() {
    const CalloutStyle& style = ControlTheme::current().callout;
    return style.arrow->height() - style.arrowOverlap;
}

/// Where along the side of a frame of `width` x `height` the middle of its arrow stands, towards `target` in the
/// frame's own space.
double arrowAlong(double width, double height, CalloutSide side, Point target) {
    const double length = isVertical(side) ? width : height;
    const double inset = std::min(Callout::arrowInset(), length / 2);
    return std::clamp(isVertical(side) ? target.x : target.y, inset, length - inset);
}

std::vector<Rect> inSpace(std::vector<Rect> areas, const Matrix& fromStage) {
    for (Rect& area : areas) {
        area = fromStage.apply(area);
    }
    return areas;
}

/// Where on the stage the texts in sight lie, as `Sight` tells: what a callout that keeps texts whole stands clear of.
std::vector<Rect> textsInSight(const DisplayObject* except) {
    return Sight(stage(), {0, 0, stage().stageWidth(), stage().stageHeight()}, except).texts();
}

/// What a callout's place depends on, in the coordinates of its parent.
struct Surroundings {
    Rect origin;
    Size size;
    double distance;
    double arrowInset;
    Rect room;
    std::optional<Rect> clear;
    /// Only where it keeps texts whole.
    std::vector<Rect> texts;
    std::optional<Rect> overhang;
    std::optional<double> overhangTop;
};

/// Where the overhang stands beside `frame`.
std::optional<Rect> overhangBeside(const Rect& frame, const Surroundings& around) {
    if (!around.overhang) {
        return std::nullopt;
    }
    const Rect& out = *around.overhang;
    Rect beside{frame.x + out.x, frame.y + out.y, out.width, out.height};
    if (around.overhangTop) {
        beside.y = std::max(beside.y, *around.overhangTop);
    }
    return beside;
}

int numCutTexts(const Rect& frame, const Surroundings& around) {
    const std::optional<Rect> overhang = overhangBeside(frame, around);
    return static_cast<int>(std::ranges::count_if(around.texts, [&](const Rect& text) {
        // What the frame covers whole, nothing more can hide.
        if (Sight::within(text, frame)) {
            return false;
        }
        return Sight::meets(text, frame) || (overhang && Sight::meets(text, *overhang));
    }));
}

/// Where along its side `frame` cuts the fewest texts, the nearest such place first.
Rect cutFewestTexts(const Rect& frame, CalloutSide side, const Surroundings& around) {
    const bool vertical = isVertical(side);
    const double start = vertical ? frame.x : frame.y;
    const double length = vertical ? frame.width : frame.height;
    const double target = vertical ? around.origin.center().x : around.origin.center().y;
    const double roomStart = vertical ? around.room.x : around.room.y;
    const double roomEnd = vertical ? around.room.right() : around.room.bottom();
    // The arrow keeps to its inset from either end, and the frame to its room.
    const double lowest = std::max(target + around.arrowInset - length, roomStart);
    const double highest = std::min(target - around.arrowInset, roomEnd - length);
    if (lowest > highest) {
        return frame;
    }
    // Only the texts that some place along its side could cut count: the rest stay as they are wherever it stands.
    Surroundings near = around;
    const auto reach = [&](double each) {
        Rect moved = frame;
        (vertical ? moved.x : moved.y) = each;
        const std::optional<Rect> out = overhangBeside(moved, around);
        return out ? moved.united(*out) : moved;
    };
    const Rect sweep = reach(lowest).united(reach(highest)).united(reach(start));
    std::erase_if(near.texts, [&](const Rect& text) { return text.intersected(sweep).isEmpty(); });
    // An area to leave in sight binds only a frame that leaves it so already.
    const bool keepsClear = around.clear && frame.intersected(*around.clear).isEmpty();
    const auto allowed = [&](const Rect& moved) {
        return !covers(moved, around.origin) && (!keepsClear || moved.intersected(*around.clear).isEmpty());
    };
    // Each text is left in sight on either side of the frame, or taken whole from either end.
    std::vector<double> starts;
    for (const Rect& text : near.texts) {
        const double from = vertical ? text.x : text.y;
        const double to = vertical ? text.right() : text.bottom();
        for (const double each : {to, from - length, from, to - length}) {
            starts.push_back(std::clamp(each, lowest, highest));
        }
    }
    Rect best = frame;
    int fewest = numCutTexts(frame, near);
    double nearest = 0;
    for (const double each : starts) {
        Rect moved = frame;
        (vertical ? moved.x : moved.y) = each;
        const int cut = numCutTexts(moved, near);
        const double shift = std::abs(each - start);
        if (allowed(moved) && (cut < fewest || (cut == fewest && shift < nearest))) {
            best = moved;
            fewest = cut;
            nearest = shift;
        }
    }
    return best;
}

CalloutPlacement place(const Surroundings& around, const CalloutOptions& options) {
    const Rect& origin = around.origin;
    const auto frameOn = [&](CalloutSide side) {
        return moveInto(
            lean(placeBeside(origin, side, around.size, around.distance), side, options.lean, around.arrowInset),
            around.room);
    };
    CalloutSide side = options.side == CalloutSide::Any
                           ? roomiestSide(origin, around.size, around.distance, around.room)
                           : options.side;
    Rect frame = frameOn(side);
    if (around.clear && options.side == CalloutSide::Any) {
        const auto leavesClear = [&](const Rect& each) {
            return each.intersected(*around.clear).isEmpty() && !covers(each, origin);
        };
        if (!leavesClear(frame)) {
            for (CalloutSide each : SIDES_BY_PREFERENCE) {
                if (leavesClear(frameOn(each))) {
                    side = each;
                    frame = frameOn(each);
                    break;
                }
            }
        }
    }
    if (options.keepsOriginClear && options.side != CalloutSide::Any && covers(frame, origin) &&
        !covers(frameOn(opposite(side)), origin)) {
        side = opposite(side);
        frame = frameOn(side);
    }
    if (!options.keepsTextsWhole || numCutTexts(frame, around) == 0) {
        return {side, frame};
    }
    frame = cutFewestTexts(frame, side, around);
    if (options.side != CalloutSide::Any || numCutTexts(frame, around) == 0) {
        return {side, frame};
    }
    for (CalloutSide each : SIDES_BY_PREFERENCE) {
        const Rect moved = cutFewestTexts(frameOn(each), each, around);
        const bool allowed = !covers(moved, origin) && (!around.clear || moved.intersected(*around.clear).isEmpty());
        if (allowed && numCutTexts(moved, around) == 0) {
            return {each, moved};
        }
    }
    return {side, frame};
}

} // namespace

Ref<Callout> Callout::show(DisplayObject* content, DisplayObject* origin, CalloutOptions options) {
    const Ref<Callout> callout = stage().add<Callout>(content, origin, options);
    callout->layOut();
    return callout;
}

double Callout::arrowInset() {
    return CORNER_ROOM + ControlTheme::current().callout.arrow->width() / 2;
}

double Callout::framePadding() {
    return ControlTheme::current().callout.padding;
}

CalloutPlacement Callout::placement(Size contentSize, const Rect& origin, const CalloutOptions& options,
                                    const std::vector<Rect>& texts) {
    const double padding = framePadding();
    return place({origin,
                  {contentSize.width + 2 * padding, contentSize.height + 2 * padding},
                  arrowLength(),
                  arrowInset(),
                  roomOnStage(options),
                  options.keepsClearOf,
                  options.keepsTextsWhole ? texts : std::vector<Rect>{},
                  options.overhang,
                  options.overhangTop},
                 options);
}

Rect Callout::arrowArea(const CalloutPlacement& placement, const Rect& origin) {
    const Rect& frame = placement.frame;
    const double along = arrowAlong(frame.width, frame.height, placement.side,
                                    {origin.center().x - frame.x, origin.center().y - frame.y});
    const double width = ControlTheme::current().callout.arrow->width();
    const double length = arrowLength();
    switch (placement.side) {
    case CalloutSide::Up: return {frame.x + along - width / 2, frame.bottom(), width, length};
    case CalloutSide::Left: return {frame.right(), frame.y + along - width / 2, length, width};
    case CalloutSide::Right: return {frame.x - length, frame.y + along - width / 2, length, width};
    case CalloutSide::Down:
    case CalloutSide::Any: break;
    }
    return {frame.x + along - width / 2, frame.y - length, width, length};
}

std::optional<Rect> Callout::arrowBounds() const {
    if (!mArrow->visible()) {
        return std::nullopt;
    }
    return mArrow->boundsIn(nullptr);
}

double Callout::stageMargin() {
    return runState<StageMargin>().points;
}

void Callout::setStageMargin(double margin) {
    runState<StageMargin>().points = margin;
}

Callout::Callout(DisplayObject* content, DisplayObject* origin, CalloutOptions options)
    : mGivenOptions(options), mOptions(options), mSide(options.side), mContent(content), mOrigin(origin) {
    setSightRole(SightRole::Window);
    const CalloutStyle& style = ControlTheme::current().callout;
    mPadding = style.padding;
    mFrame = style.frame.createImage();
    addChild(mFrame);
    mArrow = add<Image>(style.arrow);
    mArrow->setPivot(style.arrow->width() / 2, arrowLength());
    addChild(content);

    stage().layoutDue.add({this, &Callout::layoutDueCB}, LayoutOrder::CALLOUTS);
    stage().addEventListener(TouchEvent::TOUCH, {this, &Callout::stageTouchCB});
}

Ref<DisplayObject> Callout::detachContent() {
    removeChild(mContent);
    return std::exchange(mContent, nullptr);
}

std::optional<Point> Callout::arrowTip() const {
    if (!mArrow->visible()) {
        return std::nullopt;
    }
    return mArrow->localToGlobal({mArrow->pivotX(), 0});
}

Rect Callout::transformedBounds(const Matrix& matrix) const {
    return matrix.apply(mFrame->bounds());
}

DisplayObject* Callout::hitTest(Point local) {
    DisplayObject* hit = Sprite::hitTest(local);
    return !hit && mOptions.modal ? this : hit;
}

void Callout::onDispose() {
    dispatchEventWith(Event::CLOSE);
}

void Callout::layoutDueCB() {
    if (!mOrigin && mOptions.closesOnOutsideTouch) {
        close();
        return;
    }
    if (!std::exchange(mRevealed, true)) {
        setVisible(true);
        if (mContent) {
            mContent->setVisible(true);
        }
        // It chooses its place as it is first drawn, once all that it may stand beside has been laid out.
        mPlacement.reset();
    }
    layOut();
}

void Callout::stageTouchCB(TouchEvent& event) {
    // Until it is revealed the touch is the very one that opened it.
    if (!mRevealed || !mOptions.closesOnOutsideTouch) {
        return;
    }
    for (const Touch& touch : event.touches) {
        const bool isInside = touch.isTouching(this) && touch.target() != this;
        if (touch.phase == TouchPhase::Began && !isInside) {
            close();
            return;
        }
    }
}

void Callout::layOut() {
    fitFrameToContent();
    if (!isOnStage()) {
        return;
    }
    if (mOrigin && mOrigin->isOnStage()) {
        mOriginArea = mOrigin->boundsIn(nullptr);
    }
    // Whatever text or panel passes beneath it while it is read, it stays where it chose to stand.
    const auto standsFor = [this] {
        return Placed{mOriginArea, {width(), height()}, roomOnStage(mOptions), parent()->matrixTo(nullptr)};
    };
    if (mPlacement == standsFor()) {
        return;
    }
    // Read once for the content and the frame alike.
    const std::vector<Rect> texts = mGivenOptions.keepsTextsWhole ? textsInSight(this) : std::vector<Rect>{};
    // Content that stands beside the frame in a way of its own chooses how first, which may change the room.
    if (auto* standing = dynamic_cast<CalloutContent*>(mContent.get())) {
        mOptions = standing->standBeside(mOriginArea, mGivenOptions, texts);
    }
    mPlacement = standsFor();
    ++mNumPlacements;
    const Matrix fromStage = mPlacement->parentOnStage.inverted();
    const Rect origin = fromStage.apply(mOriginArea);
    std::optional<Rect> clear;
    if (mOptions.keepsClearOf) {
        clear = fromStage.apply(*mOptions.keepsClearOf);
    }
    std::optional<Rect> overhang;
    if (mOptions.overhang) {
        overhang = Rect{mOptions.overhang->x * scaleX(), mOptions.overhang->y * scaleY(),
                        mOptions.overhang->width * scaleX(), mOptions.overhang->height * scaleY()};
    }
    std::optional<double> overhangTop;
    if (mOptions.overhangTop) {
        overhangTop = fromStage.apply(Point{0, *mOptions.overhangTop}).y;
    }
    const Surroundings around{origin,
                              mPlacement->size,
                              arrowLength() * scaleX(),
                              arrowInset() * scaleX(),
                              fromStage.apply(mPlacement->room),
                              clear,
                              inSpace(texts, fromStage),
                              overhang,
                              overhangTop};
    const CalloutPlacement placement = place(around, mOptions);
    mSide = placement.side;
    const Rect& frame = placement.frame;
    setPosition(frame.x, frame.y);
    placeArrow(localMatrix().inverted().apply(origin.center()));
}

void Callout::fitFrameToContent() {
    if (!mContent || mContent->parent() != this) {
        return;
    }
    if (auto* control = dynamic_cast<Control*>(mContent.get())) {
        control->validate();
    }
    const Rect area = mContent->bounds();
    mContent->moveBy(mPadding - area.x, mPadding - area.y);
    mFrame->setSize(area.width + 2 * mPadding, area.height + 2 * mPadding);
}

void Callout::placeArrow(Point target) {
    const Rect frame = mFrame->bounds();
    const double along = arrowAlong(frame.width, frame.height, mSide, target);
    const auto put = [this](double x, double y, double quarterTurns) {
        mArrow->setPosition(x, y);
        mArrow->setRotation(quarterTurns * std::numbers::pi / 2);
    };
    switch (mSide) {
    case CalloutSide::Up: put(along, frame.height, 2); break;
    case CalloutSide::Left: put(frame.width, along, 1); break;
    case CalloutSide::Right: put(0, along, 3); break;
    case CalloutSide::Down:
    case CalloutSide::Any: put(along, 0, 0); break;
    }
    // A callout that the stage's edge has pushed over its origin has nothing to point at.
    mArrow->setVisible(!frame.contains(target));
}

} // namespace engine
