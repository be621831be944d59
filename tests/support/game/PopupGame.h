/*
 * Opens popups and dialogs directly through their managers, so a scenario need not play its way to
 * them. Each opener steps the game once before it returns, and equipBook() prepares the slot for
 * scenarios that need a bonus book in use.
 */
#pragma once

#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/NotificationManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/popups/PopupBase.h"
#include "tests/support/game/BattleGame.h"

namespace runevale {

/// A game over which a scenario opens popups and dialogs of its own choosing.
class PopupGame : public BattleGame {
public:
    using BattleGame::BattleGame;

    static PopupManager& popups() { return PopupManager::getInstance(); }
    static ModalDialogManager& dialogs() { return ModalDialogManager::getInstance(); }
    static QuestList& quests() { return Globals::PlayerData->getActiveQuests(GameModeType::STORY, 1); }

    // The arguments go to the popup's data object, which the popup then receives as a shared
    // pointer; without arguments a default PopupDataBase is made.
    template <class Popup, class Data = PopupDataBase, class... Args>
    void open(Args&&... options) {
        popups().showPopup(make<Popup>(std::make_shared<Data>(std::forward<Args>(options)...)), true);
        step();
    }
    void ask(DisplayObject* dialog) {
        dialogs().showDialog(dialog, true);
        step();
    }
    void tapAnywhere() { tap(Point{5, 5}); }

    void equipBook(int defId, int level, int xp) {
        DataBonusBook& book = save().BonusBookData.at(defId);
        book.Level = level;
        book.Xp = xp;
        book.IsUnlocked = true;
        // A slot is unlocked only when none is free, so that the search for the first empty one
        // below has something to find.
        if (save().numFreeBonusBookSlots() == 0)
            save().unlockBonusBookSlot();
        save().equipBonusBookInSlot(defId, save().firstEmptyBonusBookSlotIndex());
    }
};

} // namespace runevale
