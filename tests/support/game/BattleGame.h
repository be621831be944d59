#pragma once

#include "Globals.h"
#include "engine/controls/Button.h"
#include "framework/DefDataManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/GameStatType.h"
#include "game/Player.h"
#include "game/data/GameSave.h"
#include "game/location/ObstacleType.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBgType.h"
#include "tests/support/game/GameDriver.h"

namespace runevale {

/// A game whose hints have been seen, with short cuts through the fights that a scenario is not about.
class BattleGame : public GameDriver {
public:
    explicit BattleGame(GameOptions options = {}) : GameDriver(std::move(options)) { skipTutorials(); }
    explicit BattleGame(Edition edition) : BattleGame(GameOptions{.edition = edition}) {}

    static DefStage& stageDef(int id) { return Globals::GameData->mStageDefs.at(id); }
    static GameSettings& settings() { return *Globals::CurrentGameSettings; }

    /// Starts the first stage with a road of the scenario's own.
    void walk(const std::string& timeline, StageStarType star = StageStarType::FINISH_STAGE) {
        setTimeline(1, timeline);
        startStage(1, star);
    }
    void dealAndPlay(std::string_view word) {
        waitForTurn();
        setBoard("CATSE ROUND LIMPB");
        playWord(word);
    }
    /// One word that fells any enemy, or empties the sack.
    void smite() {
        hero().StatDamageMultiplier = 1000;
        dealAndPlay("SOUND");
    }
    /// One word that the enemy survives and the hero does not.
    void fall() {
        waitForTurn();
        hero().CurHp = 1;
        hero().StatDamageMultiplier = 0.1;
        setBoard("CATSE ROUND LIMPB", {{'T', TileBgType::SPIKE}});
        playWord("CAT");
    }
};

} // namespace runevale
