// Plays the first stage in a window at the default texture quality, says so on stderr and waits to be ended.

#include "bench/BenchWindow.h"
#include "tests/support/game/GameDriver.h"

#include <cstdio>
#include <unistd.h>

int main() {
    using namespace runevale;
    const BenchWindow window;
    GameDriver game({.realLoading = true});
    game.skipTutorials();
    game.startStage(1);
    int frame = 0;
    game.playUntil([&] {
        constexpr int FRAMES_PER_PICTURE = 20;
        if (++frame % FRAMES_PER_PICTURE == 0) {
            runtime().paint();
            window.finish();
        }
        return game.showsResults();
    });
    std::fputs("battle over\n", stderr);
    pause();
}
