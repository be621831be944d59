#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/ui/popups/BookXpTweenSettings.h"

namespace runevale {

class DefBonusBook;
class ProgressBarHorizontal;

/// Shows one book gaining experience, level after level. It reads the slot only as it is built and grants nothing.
class CmpAwardXpBook : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 140;
    static constexpr int COMPONENT_HEIGHT = 123;

    CmpAwardXpBook(const DefBonusBook& bookDef, int xpAwarded, double totalAnimationSeconds);

    bool bookLeveledUp() const { return mBookLeveledUp; }
    /// Runs at once the steps that frame rounding has left over when the time is up.
    void finishAnimation();

protected:
    void initialize() override;
    void onDispose() override;

private:
    /// Returns the area of the shelf that the book stands on.
    Rect addBook(double top);
    void addXpBar(const Rect& shelf);
    void nextStep();
    void playSegment(const BookXpTweenSettings& segment);
    void showEnd(const BookXpTweenSettings& last);
    void showLevelUp(int level);
    void showLevel(int level);
    void showXpNeeded(double xp);
    void showCentered(Label& label, std::string_view text);

    const DefBonusBook& mBookDef;
    int mStartLevel;
    std::vector<BookXpTweenSettings> mSegments;
    std::size_t mNextSegment = 0;
    bool mAnimating;
    bool mBookLeveledUp = false;
    /// Owns the running step.
    Owner mStep;

    Ref<Image> mLevelIndicator;
    Ref<ProgressBarHorizontal> mXpBar;
    Ref<Label> mNextLevelLabel;
    Ref<Label> mLevelUpLabel;
    Ref<Label> mBonusLabel;
};

} // namespace runevale
