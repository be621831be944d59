#pragma once

#include "Constants.h"
#include "Localize.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/ui/tutorials/CmpMortlinTutorial.h"
#include "game/ui/tutorials/MortlinTutorialType.h"
#include "tests/support/game/BattleGame.h"

namespace runevale {

/// A game with short cuts to a slot's progress, for the scenarios before and after a battle.
class MapGame : public BattleGame {
public:
    using BattleGame::BattleGame;

    /// Gives the stage its first so many stars, and opens the stages that it leads to.
    static void award(int stageId, int stars = 1) {
        for (int star = 0; star < stars; ++star)
            stageDef(stageId).stageData().setStarEarned(static_cast<StageStarType>(star));
        for (int next : stageDef(stageId).stageDefIdsUnlocked())
            stageDef(next).stageData().IsUnlocked = true;
    }
    static void finishUpTo(int lastStageId) {
        for (int id = 1; id <= lastStageId; ++id)
            award(id);
    }
    void forget(MortlinTutorialType type) { save().TutorialsViewed.erase(static_cast<int>(type)); }
    static std::optional<MortlinTutorialType> tutorial() {
        const CmpMortlinTutorial* hint = ModalDialogManager::getInstance().tutorial();
        return hint ? std::optional(hint->type()) : std::nullopt;
    }
    void closeTutorial() {
        advance(SETTLE_SECONDS);
        tap(find<Button>({}, ModalDialogManager::getInstance().tutorial()));
    }

    void openMap() {
        save().setFlag(FlagType::FIRST_COMIC_SHOWN);
        Globals::StoryDifficultyDefIdForMap = 1;
        showScreen(SceneMainMenu::PLAY_STORY_MAP);
    }

    /// Meets the first enemy of a short stage and spells a word whose tiles, once used, come back as crystals: the
    /// crystal's hint comes with the submit.
    void spellTheWordThatBringsCrystals() {
        save().CrystalsUnlocked = true;
        walk("E1,E1,G");
        waitForTurn();
        hero().StatBaseCrystalSpawnChance = 100;
        hero().StatDamageMultiplier = 0.01;
        setBoard("CATSE ROUND LIMPB");
        spellWord("CAT");
    }

    /// Wins the battle that has loaded, and stops as its results come up.
    void win() {
        hero().StatDamageMultiplier = 1000;
        playToResults();
    }
    void win(int stageId, StageStarType star = StageStarType::FINISH_STAGE) {
        setTimeline(stageId, "E1,G");
        startStage(stageId, star);
        win();
    }
};

} // namespace runevale
