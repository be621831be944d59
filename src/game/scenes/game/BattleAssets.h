#pragma once

#include "Common.h"

#include <string>

namespace runevale {

/// The pictures, words, sounds and music of the battle that the current settings describe.
class BattleAssets {
public:
    static constexpr const char* BATTLE_ATLAS = "spritesheet_battle";
    static constexpr const char* BOSS_MUSIC = "music_boss";
    static constexpr const char* BOSS_WIN_MUSIC = "music_boss_win";
    static constexpr const char* BOSS_LOSE_MUSIC = "music_boss_lose";

    BattleAssets();

    static bool musicIsOn();
    /// A story stage that opens with a boss or a miniboss.
    static bool isBossBattle();
    /// Fades from the boss's music into the music of the win or the loss.
    static void endBossMusicWith(const char* outcomeMusic);

    /// Queues what is not loaded yet.
    void enqueue();
    /// Hands what has been loaded to the rest of the game.
    void install() const;
    void startMusic() const;
    void stopMusic() const;
    /// Frees the pictures; the words and the sounds serve the whole run.
    void release() const;

private:
    void enqueueMusic();

    std::string mLocationSpritesheetName;
    std::string mLetterTilesSpritesheetName;
    bool mJustLoadedMusic = false;
};

} // namespace runevale
