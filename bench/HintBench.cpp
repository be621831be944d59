// A hero's hint's own work in each frame while it is read: on the hint screens of the desktop edition, and over a stage
// full of texts.

#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/controls/LayoutOrder.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "framework/states/StateType.h"
#include "tests/support/game/MapGame.h"

#include <benchmark/benchmark.h>
#include <numeric>

namespace runevale {
namespace {

using Clock = std::chrono::steady_clock;
using enum MortlinTutorialType;

/// Four seconds of reading.
constexpr int FRAMES_READ = 240;
constexpr int MANY_TEXTS = 300;
constexpr int TEXT_COLUMNS = 20;

/// Times the callouts' step of each frame's layout, from before the first callout that opens after the meter is built
/// to after those that are open when `startTiming` is called: only the hint's own work, where it is the one callout.
class CalloutMeter : public Owner {
public:
    CalloutMeter() { stage().layoutDue.add({this, &CalloutMeter::enterCB}, LayoutOrder::CALLOUTS); }

    void startTiming() {
        stage().layoutDue.add({this, &CalloutMeter::leaveCB}, LayoutOrder::CALLOUTS);
        runtime().frameStarted.add({this, [this] { mFrames.push_back(0); }});
        mPlacementsBefore = hint().numPlacements();
    }

    void report(benchmark::State& state) {
        std::ranges::sort(mFrames);
        const double total = std::accumulate(mFrames.begin(), mFrames.end(), 0.0);
        state.SetIterationTime(total / double(mFrames.size()) / 1e6);
        state.counters["callout_us_mean"] = total / double(mFrames.size());
        state.counters["callout_us_median"] = mFrames[mFrames.size() / 2];
        state.counters["callout_us_worst"] = mFrames.back();
        state.counters["placements"] = hint().numPlacements() - mPlacementsBefore;
    }

private:
    static const Callout& hint() {
        return dynamic_cast<const Callout&>(*ModalDialogManager::getInstance().tutorial()->parent());
    }
    void enterCB() { mEntered = Clock::now(); }
    void leaveCB() {
        if (!mFrames.empty())
            mFrames.back() += std::chrono::duration<double, std::micro>(Clock::now() - mEntered).count();
    }

    Clock::time_point mEntered;
    /// Microseconds, one for each frame.
    std::vector<double> mFrames;
    int mPlacementsBefore = 0;
};

/// Small numbers all over the stage, and one that flies across beneath whatever stands there.
void fillWithTexts(MapGame& game) {
    for (int index = 0; index < MANY_TEXTS; ++index) {
        const Ref<Label> number = stage().add<Label>(std::to_string(index));
        number->setPosition(index % TEXT_COLUMNS * 32.0, index / TEXT_COLUMNS * 24.0);
        number->setTouchable(false);
    }
    const Ref<Label> flying = stage().add<Label>("22");
    flying->setTouchable(false);
    juggler().tween(flying, 2).x(600).y(300).repeat(Tween::FOREVER, true);
    game.step();
}

void bringUp(MapGame& game, MortlinTutorialType hint) {
    switch (hint) {
    case TILE_CRYSTAL: game.submitWord(); break;
    case SWITCH_SAVE_FILES:
        game.clickToken("button_start");
        game.clickNamed("saveSlot0");
        break;
    case INITIAL_STAGE_BUTTON: game.openMap(); break;
    default: game.win(1); break;
    }
}

/// Where the hint is the crystal's, the enemy acts beneath it, and the numbers of its blow fly past.
void hint_callout(benchmark::State& state, MortlinTutorialType hint, bool manyTexts) {
    for (auto _ : state) {
        MapGame game({.edition = Edition::Desktop});
        game.forget(hint);
        if (hint == TILE_CRYSTAL)
            // Up to the turn whose word brings the crystals, which gives the battle's own callouts time to be set up.
            game.spellTheWordThatBringsCrystals();
        if (manyTexts)
            fillWithTexts(game);
        CalloutMeter meter;
        bringUp(game, hint);
        game.waitFor("the hint", [&] { return game.tutorial() == hint; });
        meter.startTiming();
        game.step(FRAMES_READ);
        meter.report(state);
    }
}

BENCHMARK_CAPTURE(hint_callout, crystal, TILE_CRYSTAL, false)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(hint_callout, switch_slot, SWITCH_SAVE_FILES, false)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(hint_callout, first_stage, INITIAL_STAGE_BUTTON, false)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(hint_callout, results_map, MAP_BUTTON, false)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(hint_callout, crystal_300_texts, TILE_CRYSTAL, true)->UseManualTime()->Iterations(1);

} // namespace
} // namespace runevale
