#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "engine/display/Ease.h"

#include <string>
#include <string_view>
#include <vector>

namespace runevale {

/// The frames of a bar. The number is part of its pictures' names.
enum class ProgressBarSize : int { LARGE = 2, MEDIUM = 3, SHOP = 4 };

/// The colours of a bar's fill, as its picture's name spells them.
struct ProgressBarFillColor {
    static constexpr const char* WHITE = "white";
    static constexpr const char* RED = "red";
    static constexpr const char* BLUE = "blue";
    static constexpr const char* GREEN = "green";
    static constexpr const char* YELLOW = "yellow";
};

/// A framed fill that shows an amount against a maximum, with an optional label, marker, dividers and a highlight over
/// what is about to be lost. It has its size, and can be used, from the moment it is made. It takes no touches, and
/// moves on the global clock so that it settles even while a battle is paused. A maximum of 0 or less shows it empty.
class ProgressBarHorizontal : public Control {
public:
    static constexpr int MAX_NUM_DIVIDERS = 20;
    static constexpr int FILL_DIRECTION_LEFT_TO_RIGHT = 0;
    static constexpr int FILL_DIRECTION_RIGHT_TO_LEFT = 1;
    /// A fraction of the maximum.
    static constexpr double THRESHOLD_PERCENT_FOR_SHOWING_VALUE_CHANGED_TWEEN = 0.01;

    ProgressBarHorizontal(double curAmount, double maxAmount, ProgressBarSize size, std::string_view fillColor,
                          int width, bool showLabel, TextureAtlas* atlas, bool showOuterFrame = true,
                          int fillDirection = FILL_DIRECTION_LEFT_TO_RIGHT);

    void setFillTweenDurationS(double seconds) { mFillTweenDurationS = seconds; }
    void setTweenTransitionType(Ease ease) { mTweenTransitionType = ease; }

    void reset(double curAmount, double maxAmount, bool showTween = true);
    void setCurAmount(double curAmount, bool showTween = true);
    void changeValue(double amount, bool showTween = true) { setCurAmount(mCurAmount + amount, showTween); }
    double curAmount() const { return mCurAmount; }
    double maxAmount() const { return mMaxAmount; }

    /// Highlights the part of the fill that losing `amount` would remove; a fatal loss lights the whole bar.
    void setPreviewAmount(double amount);
    void clearPreview();

    /// The marker lies under the fill.
    void showIndicator(double amount);
    void hideIndicator();
    /// For a maximum that counts whole steps, `MAX_NUM_DIVIDERS` at most.
    void showDividers();

    /// Keeps the bar on whole points, and turns one that fills from the right.
    Matrix localMatrix() const override;

protected:
    void draw() override;

private:
    Texture* frameTexture(std::string_view suffix) const;
    void addOuterFrame();
    void createHighlight();
    double widthOf(double amount) const;
    void moveFill(bool showTween);
    void alignHighlightWithFill();
    void updateLabel();

    double mCurAmount;
    double mMaxAmount;
    double mPreviewAmount = 0;
    int mFillOffsetX;
    int mFillWidth;
    int mFillDirection;
    double mFillTweenDurationS = 0.5;
    Ease mTweenTransitionType = Ease::Out;
    std::string mFrameName;
    Ref<TextureAtlas> mAtlas;
    Ref<Image> mFill;
    Ref<Image> mIndicator;
    Ref<MultiAnimationClip> mHighlight;
    Ref<Label> mLabel;
    std::vector<Ref<Image>> mDividers;
    Ref<Tween> mFillTween;
};

} // namespace runevale
