#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <array>

namespace runevale {

class GameSave;

/// One row of the save-slot window: the summary of a used slot, or the offer of a new game in an empty one.
class CmpSaveFile : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 250;
    static constexpr int COMPONENT_HEIGHT = 38;

    CmpSaveFile(int slotIndex, Callback<void(int)> selectedCB, Callback<> deletedCB);

    /// These two concern only the button that fills the row.
    void addClickHandler();
    void removeClickHandler();
    bool saveDataHasBeenUsed() const;

protected:
    void initialize() override;
    void draw() override;

private:
    /// Fetched at each use, because a delete or an import replaces the object.
    GameSave& save() const;
    void addSummary();
    void addModeButtons();
    void drawSummary();
    void selectCB();
    void startNewGame(bool expertMode);
    void deleteClickedCB();
    void deleteConfirmedCB();

    int mSlotIndex;
    Callback<void(int)> mSelectedCB;
    Callback<> mDeletedCB;
    Ref<Button> mButton;
    Ref<Label> mNewGameLabel;
    Ref<Sprite> mModeButtons;
    Ref<Sprite> mSummary;
    Ref<TextSprite> mSlotNumber;
    Ref<Label> mDifficultyTag;
    /// Play time, gems, stars and platinum stars.
    std::array<Ref<TextSprite>, 4> mDetailTexts;
};

} // namespace runevale
