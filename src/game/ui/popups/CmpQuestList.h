#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/GameModeType.h"

#include <array>
#include <memory>

namespace runevale {

class CmpQuest;
class ProgressBarHorizontal;
struct DataQuest;

/// The panel of a mode's active quests, under a count of those completed. It reads them once, as it is first
/// validated, which also gives it its size.
class CmpQuestList : public Control {
public:
    static constexpr int GAP = 20;
    static constexpr double SLIDE_SECONDS = 0.7;
    /// In slot order. A slot that the panel's owner has disposed reads as null.
    using Slots = std::array<WeakRef<CmpQuest>, 3>;

    /// With `allowPurchasing` the owner has to keep touches away from `purchaseButtonClickedCB`, which gets the gems
    /// spent, until `questTweenFinishedCB`. `extraHeight` is free room below the slots.
    explicit CmpQuestList(GameModeType gameMode, int difficulty = -1, bool allowPurchasing = false,
                          Callback<void(int)> purchaseButtonClickedCB = {}, int extraHeight = 0,
                          Callback<> questTweenFinishedCB = {});

    const Slots& questComponents() const { return mQuestComponents; }
    /// The quest that belongs in a slot now; null for none.
    std::shared_ptr<DataQuest> activeQuest(int slotIndex) const;
    void incrementQuestsProgressBar();
    /// Completes the panel at once, for when no further frame will come.
    void forceDraw();

    // How a slot is replaced: it leaves to the right, and its successor comes from `offStageLeftX`.
    static double offStageLeftX();
    static Tween& slideOut(CmpQuest& slot);
    static Tween& slideIn(CmpQuest& slot);

protected:
    void initialize() override;
    void draw() override;

private:
    void addCountLine(double centerY);
    Ref<CmpQuest> addSlot(int slotIndex, std::shared_ptr<DataQuest> questData);
    void purchaseClickedCB(int slotIndex, std::shared_ptr<DataQuest> questData);
    void slideInSuccessor(int slotIndex);
    void slideFinishedCB(int slotIndex);

    GameModeType mGameMode;
    int mDifficulty;
    bool mAllowPurchasing;
    Callback<void(int)> mPurchaseButtonClickedCB;
    int mExtraHeight;
    Callback<> mQuestTweenFinishedCB;

    Slots mQuestComponents;
    /// The slot that slides in next; it changes places with the one that it replaces.
    WeakRef<CmpQuest> mTempQuestComponent;
    Ref<ProgressBarHorizontal> mCountBar;
};

} // namespace runevale
