// The desktop edition at its default texture quality: its busiest screens, loading a battle, and a long evening's play.

#include "Globals.h"
#include "WordList.h"
#include "bench/BenchWindow.h"
#include "bench/ChildProcess.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundData.h"
#include "engine/data/Files.h"
#include "engine/data/Png.h"
#include "engine/data/Text.h"
#include "engine/data/Xml.h"
#include "engine/display/Painter.h"
#include "engine/runtime/SdlHost.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/states/StageUnlocks.h"
#include "tests/support/game/GameDriver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace runevale {
namespace {

using Clock = std::chrono::steady_clock;

/// A boss with its whole repertoire, after a full road.
constexpr int BUSIEST_STAGE = 40;
constexpr int FRAMES_MEASURED = 1500;
constexpr int BATTLES = 200;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A slot that has finished every stage, so that the map and the shop are as full as they get.
class LateGame : public GameDriver {
public:
    LateGame() : GameDriver({.realLoading = true}) {
        // The base class has to be built first, since this walks the stage definitions through
        // Globals.
        for (const auto& [id, stage] : Globals::GameData->mStageDefs) {
            stage.stageData().IsUnlocked = true;
            stage.stageData().setStarEarned(StageStarType::FINISH_STAGE);
            StageUnlocks::apply(stage.SpecialUnlocks);
        }
        save().setFlag(FlagType::FIRST_COMIC_SHOWN);
        save().setFlag(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP);
        skipTutorials();
        // Comes last, so that the restart follows every change made to the save above.
        quitAndRestart();
    }
};

/// Draws every frame that the game steps through while it exists, and times the game's share apart from the driver's.
class FrameMeter : public Owner {
public:
    explicit FrameMeter(const BenchWindow& window) : mWindow(window) {
        runtime().frameStarted.add({this, [this] { mStart = Clock::now(); }}, 1);
        stage().layoutDue.add({this, &FrameMeter::draw}, -1);
    }

    // A minimum, not a limit: callers that look only now and then collect some frames more.
    bool isFull() const { return mOwnWork.size() >= FRAMES_MEASURED; }

    // Needs at least one drawn frame, as it divides by the number of samples and indexes into
    // them. The iteration time is the mean whole frame, converted from milliseconds to seconds.
    void report(benchmark::State& state) {
        std::ranges::sort(mOwnWork);
        state.SetIterationTime(mTotal / 1000 / double(mOwnWork.size()));
        // Relies on the sort above. Of 1500 samples this takes index 1485, which leaves 14 at or
        // above it.
        state.counters["own_work_p99_ms"] = mOwnWork[mOwnWork.size() * 99 / 100];
        state.counters["most_draw_calls"] = mMostDrawCalls;
    }

private:
    void draw() {
        // Taking the start also clears it, so a frame is drawn once at most: a second layout in
        // the same frame, or one before the meter has seen a frame start, finds nothing and
        // returns.
        const std::optional<Clock::time_point> start = std::exchange(mStart, std::nullopt);
        if (!start) {
            return;
        }
        Painter& painter = mWindow.gpu().painter();
        painter.begin(BenchWindow::SIZE);
        stage().paintInto(painter, runtime().stageArea());
        painter.end();
        // Stops the clock for the game's share: stepping, layout and handing the picture to the
        // painter. Presenting and waiting for the graphics card come after it, and count only
        // towards mTotal.
        mOwnWork.push_back(millisecondsSince(*start));
        SDL_RenderPresent(mWindow.renderer());
        mWindow.finish();
        mTotal += millisecondsSince(*start);
        mMostDrawCalls = std::max(mMostDrawCalls, painter.drawCalls());
    }

    const BenchWindow& mWindow;
    // Set when a frame starts, and empty again once that frame has been drawn.
    std::optional<Clock::time_point> mStart;
    // Milliseconds, one for each drawn frame, in order until report sorts them.
    std::vector<double> mOwnWork;
    double mTotal = 0;
    int mMostDrawCalls = 0;
};

void frame_battle(benchmark::State& state) {
    const BenchWindow window;
    LateGame game;
    game.startStage(BUSIEST_STAGE);
    game.hero().StatDamageMultiplier = 4;
    for (auto _ : state) {
        FrameMeter meter(window);
        game.playUntil([&] {
            // Healed at every check, so that the hero lasts until the meter is full. If the battle
            // is won sooner, the report covers the frames drawn up to then.
            game.hero().CurHp = game.hero().MaxHp;
            return meter.isFull() || game.showsResults();
        });
        meter.report(state);
    }
}

void frame_menu(benchmark::State& state, bool inShop) {
    const BenchWindow window;
    LateGame game;
    Globals::StoryDifficultyDefIdForMap = 1;
    game.showScreen(SceneMainMenu::PLAY_STORY_MAP);
    game.advance(1);
    if (inShop) {
        game.tapToken("button_store");
        game.advance(1);
    }
    for (auto _ : state) {
        FrameMeter meter(window);
        for (int turn = 0; !meter.isFull(); ++turn) {
            // Goes round tabs 0 to 3, so that the shop's contents keep changing.
            if (inShop) {
                game.tap(game.findByName("shop_tab_" + std::to_string(turn % 4)));
            } else {
                // Turns 0 to 3 drag from x 60 to 350, turns 4 to 7 back from 350 to 60, and so on.
                // Going one way only would sooner or later leave the map resting at its edge.
                game.drag({turn / 4 % 2 ? 350.0 : 60.0, 80}, {turn / 4 % 2 ? 60.0 : 350.0, 80});
            }
            game.advance(0.5);
        }
        meter.report(state);
    }
}

/// Returns the files that the first battle of a run loads, having timed it from the tap to the finished scene.
std::vector<std::string> loadFirstBattle(double& milliseconds) {
    const BenchWindow window;
    GameDriver game({.realLoading = true});
    AssetManager& assets = *Globals::AssetManagerInstance;
    // Has to be on before the battle starts, because the list of files is read from the trace
    // lines that loading leaves.
    assets.setVerbose(true);
    Globals::CurrentGameSettings->setStoryMode(Globals::GameData->getStageDef(1), StageStarType::FINISH_STAGE);
    const Clock::time_point start = Clock::now();
    Globals::startGame();
    while (assets.isLoading()) {
        game.step();
    }
    milliseconds = millisecondsSince(start);

    std::vector<std::string> files;
    for (const std::string& line : game.traceLines()) {
        if (line.starts_with("Added asset")) {
            // The path is what follows the last " from " in the line.
            files.push_back(runtime().resourcePath(split(line, " from ").back()));
        }
    }
    return files;
}

// Each pass builds a new window and game, but only the time that loadFirstBattle measured is
// reported, so that set-up is left out.
void battle_load(benchmark::State& state) {
    for (auto _ : state) {
        double milliseconds = 0;
        loadFirstBattle(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
}

// The floor for battle_load: reads and decodes the same files one after another on this thread,
// with no scene or textures. The list is gathered once, outside the timed loop.
void battle_load_floor_decode_in_turn(benchmark::State& state) {
    double unused = 0;
    const std::vector<std::string> files = loadFirstBattle(unused);
    const StageDriver run;
    for (auto _ : state) {
        for (const std::string& file : files) {
            if (file.ends_with(".png")) {
                decodePng(readFile(file), file);
                // A picture's description lies beside it, so that hero.png goes with
                // hero_data.xml.
                XmlDocument(readTextFile(replaceFirst(file, ".png", "_data.xml")), file);
            } else if (file.ends_with(".mp3")) {
                SoundData(readFile(file), file);
            } else {
                // Whatever is neither a picture nor a sound is taken for the word list, so a new
                // kind of file in the first battle needs a branch of its own.
                WordList(readFile(file), WordList::Format::WithDefinitions);
            }
        }
    }
}

void growth_over_200_battles(benchmark::State& state) {
    const BenchWindow window;
    LateGame game;
    const auto playAndWeigh = [&](int battles) {
        for (int battle = 0; battle < battles; ++battle) {
            game.startStage(1 + battle % BUSIEST_STAGE);
            game.hero().StatDamageMultiplier = 1000;
            game.playToResults();
            runtime().paint();
            window.finish();
            // The driver's own records would otherwise pile up and be weighed as growth of the
            // game.
            game.traceLines().clear();
            game.soundsPlayed().clear();
        }
        // Hands freed memory back to the system, so that the resident size shows what is still
        // held rather than what the allocator keeps for later.
        malloc_trim(0);
        return ChildProcess::megabytesOf(getpid(), "VmRSS:");
    };
    // Both weighings follow the same stage.
    const double before = playAndWeigh(BUSIEST_STAGE);
    for (auto _ : state) {
        state.counters["growth_MB"] = playAndWeigh(BATTLES) - before;
    }
}

/// The share of one processor that the whole process takes while its window is minimised.
void while_deactivated(benchmark::State& state) {
    constexpr Uint32 MILLISECONDS = 3000;
    SdlHost host({.title = "Benchmark"});
    Runtime run(host, StageDriver::defaultOptions());
    run.paint();
    // Lets the window finish appearing, which would otherwise wake it again.
    SDL_Delay(500);
    SDL_PumpEvents();
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    // Clears what the window's appearing has queued, so that the run meets the minimising first.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_PushEvent(&minimised);
    // Runs on SDL's timer thread while the host waits, and returns 0 so that it fires only once.
    SDL_AddTimer(
        MILLISECONDS,
        [](Uint32, void*) {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
            return Uint32{0};
        },
        nullptr);
    std::clock_t usedAtRest = 0;
    Clock::time_point restStart;
    // The figures start here rather than before the run, so that the work of getting to rest is
    // not counted.
    run.deactivated.add(Callback<>::unowned([&] {
        usedAtRest = std::clock();
        restStart = Clock::now();
    }));
    for (auto _ : state) {
        host.run(run);
    }
    // std::clock adds up the processor time of all threads: 30 ms used in 3000 ms of rest gives 1
    // percent, and several busy threads could pass 100.
    const double usedMilliseconds = 1000.0 * double(std::clock() - usedAtRest) / CLOCKS_PER_SEC;
    state.counters["processor_percent"] = 100 * usedMilliseconds / millisecondsSince(restStart);
}

// One iteration is enough, as it already averages over the frames that the meter collected.
BENCHMARK(frame_battle)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(frame_menu, map, false)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(frame_menu, shop, true)->UseManualTime()->Iterations(1);
BENCHMARK(battle_load_floor_decode_in_turn)->UseRealTime()->Iterations(5);
BENCHMARK(battle_load)->UseManualTime()->Iterations(5);
BENCHMARK(growth_over_200_battles)->UseRealTime()->Iterations(1);
// Must stay at one iteration: the minimising and the quit are queued once, before the loop.
BENCHMARK(while_deactivated)->UseRealTime()->Iterations(1);

} // namespace
} // namespace runevale
