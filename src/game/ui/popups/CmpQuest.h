#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <memory>

namespace runevale {

class CmpSkipQuestButton;
class DefQuest;
class ProgressBarHorizontal;
struct DataQuest;

/// One slot of the quest panel: a quest with its progress and its reward or price, or a note that none is left.
class CmpQuest : public Control {
public:
    static constexpr int SIDE_GAP = 1;
    /// Runs once the player has agreed to pay, while the question still shows.
    using PurchaseCallback = Callback<void(int questIndex, std::shared_ptr<DataQuest> questData)>;

    /// Null stands for an empty slot.
    CmpQuest(int questIndex, std::shared_ptr<DataQuest> questData, PurchaseCallback purchaseClickCB = {},
             bool allowPurchasing = false);

    void setQuestIndex(int questIndex) { mQuestIndex = questIndex; }
    void setQuestData(std::shared_ptr<DataQuest> questData);
    /// Null for an empty slot.
    const DefQuest* questDef() const;
    CmpSkipQuestButton* skipQuestButton() const { return mSkipButton; }
    void showCheckmark();
    void forceDraw() { validate(); }

protected:
    void initialize() override;
    void draw() override;

private:
    bool isOpen() const;
    void drawBackground();
    void drawDescription();
    void drawRightColumn();
    double rightColumnX() const;
    /// For the first part of a line that is centred in the column.
    void placeInRightColumn(DisplayObject& part, double lineWidth) const;
    void skipClickedCB();
    void skipAnsweredCB(bool confirmed, int cost);

    int mQuestIndex;
    std::shared_ptr<DataQuest> mQuestData;
    PurchaseCallback mPurchaseClickedCB;
    bool mAllowPurchasing;

    Ref<NineSliceImage> mBackground;
    Ref<Label> mDescription;
    Ref<Image> mIconFrame;
    Ref<Image> mIcon;
    Ref<Image> mCheckmark;
    Ref<Label> mCaption;
    Ref<Image> mGemIcon;
    Ref<Label> mReward;
    Ref<CmpSkipQuestButton> mSkipButton;
    Ref<ProgressBarHorizontal> mProgressBar;
};

} // namespace runevale
