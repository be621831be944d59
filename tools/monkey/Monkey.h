#pragma once

#include "tests/support/game/GameDriver.h"

#include <random>

namespace runevale {

/// Abuses one run of the game with random input, and raises an error at the first sign of trouble. The seed decides
/// everything: the edition, how far the save has come, whether the optional modes are on, and every event.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    void play(int events);
    /// How often each place of the game was seen.
    const std::map<std::string, int>& visits() const { return mVisits; }
    GameDriver& game() { return mGame; }

private:
    void prepareSave(int stagesFinished);
    void act();
    void checkForDeadEnd();
    void expectBattleToMoveOn();
    std::string place() const;

    void tapAnywhere();
    void tapControl();
    void mashControls();
    void dragAnywhere();
    void useTwoFingers();
    void holdFinger();
    void turnWheel();
    void pressAnyKey();
    void playOn();
    void playWord();
    void wait();
    void deactivate();
    void resize();
    void answerFileDialog();
    void jumpIntoBattle();
    void quit();

    int below(int limit) { return static_cast<int>(mRandom() % static_cast<unsigned>(limit)); }
    template <class List>
    auto anyOf(const List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(std::size(list))))];
    }
    Point anyPoint();
    Point anyControl();

    std::mt19937_64 mRandom;
    GameDriver mGame;
    std::vector<std::string> mShortWords;
    Bytes mLastExport;
    std::map<std::string, int> mVisits;
    std::string mPlace;
    int mEventsInPlace = 0;
    std::optional<Point> mHeldAt;
};

} // namespace runevale
