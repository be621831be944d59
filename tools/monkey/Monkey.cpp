/*
 * Plays the game with random input to bring out errors, dead ends and battles that hang. The seed
 * settles the edition, device, options and starting progress; the constructor then prepares a save
 * before play is called. For each event, play lets either act pick a weighted habit or playOn
 * choose what moves the game forward, then restarts the game if it has quit and checks that it is
 * not stuck. The habits work on the one shared mGame and draw their choices at random. An Error
 * thrown on the way is passed on with the event's number and the place where it happened.
 */
#include "tools/monkey/Monkey.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "WordList.h"
#include "engine/controls/Button.h"
#include "engine/controls/PictureButton.h"
#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/states/StateType.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/scenes/game/SceneGame.h"
#include "game/states/StageUnlocks.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileBoard.h"
#include "game/tiles/WordTile.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/popups/PopupHelp.h"
#include "game/ui/popups/PopupPause.h"

#include <cxxabi.h>
#include <fmt/format.h>

namespace runevale {
namespace {

using Action = PointerInput::Action;

// The starting progress; the constructor picks one by seed / 2 % 3.
constexpr int STAGES_FINISHED[] = {0, 12, 40};
constexpr int GEMS_PER_STAGE = 1500;
constexpr int MAX_EVENTS_IN_ONE_PLACE = 3000;
constexpr int EVENTS_PER_MOOD = 250;
constexpr int EVENTS_BETWEEN_PROBES = 97;
constexpr double LONGEST_PAUSE_SECONDS = 60;
constexpr int HELD_FINGER = 3;

// Takes the seed apart so that neighbouring seeds differ in their setup. Seed 45 is odd, so it
// plays the touch edition; 45 / 2 % 3 = 1 starts it after 12 stages; 45 / 6 % 2 = 1 turns the
// extras on; and 45 / 12 % 5 = 3 picks the 1024 by 768 device. The setups repeat after 60 seeds,
// but the seed also feeds the random choices.
GameOptions optionsFor(std::uint64_t seed) {
    const bool extras = seed / 6 % 2 == 1;
    const DeviceFacts phones[] = {androidDevice(1280, 720), iosDevice(960, 640), iosDevice(2436, 1125),
                                  iosDevice(1024, 768), iosDevice(2732, 2048)};
    const bool touch = seed % 2 == 1;
    return {.edition = touch ? Edition::Touch : Edition::Desktop,
            .device = touch ? std::optional(phones[seed / 12 % std::size(phones)]) : std::nullopt,
            .configure =
                [extras] {
                    // extras is captured by value because this runs after optionsFor has returned.
                    // The flags are assigned in both cases, so false also switches off what was on
                    // before.
                    Constants::ENDLESS_MODE_ENABLED = Constants::ARENA_MODE_ENABLED = extras;
                    Constants::SHOW_STORE_TAB_MUSIC = Constants::SHOW_SUPPORTERS = extras;
                },
            .seed = seed};
}

std::string classOf(const DisplayObject* object) {
    if (!object) {
        return "-";
    }
    // __cxa_demangle returns memory from malloc, which has to be released with free and not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view text = name.get();
    // Keeps what follows the last colon, without the namespace. If there is no colon, npos + 1
    // wraps round to 0 and the whole name is kept.
    return std::string(text.substr(text.rfind(':') + 1));
}

// Battle states that need a tap although it is not the player's turn to spell. Leaving a state of
// this sort out would make expectBattleToMoveOn take it for a hang.
bool waitsForThePlayer(StateType state) {
    return state == StateType::MERCHANT || state == StateType::SHOPKEEPER ||
           state == StateType::TREASURE_CHEST_MINIGAME || state == StateType::TREASURE_CHEST_OPENING;
}

// Takes letters by value as a scratch copy, where each letter used is blanked so that it cannot
// serve twice: \"ADD\" cannot be spelt from \"DAE\", as the second D finds nothing. The assignment
// yields a space, which counts as true.
bool canSpell(std::string_view word, std::string letters) {
    return std::ranges::all_of(word, [&letters](char letter) {
        const std::size_t found = letters.find(letter);
        return found != letters.npos && (letters[found] = ' ');
    });
}

} // namespace

Monkey::Monkey(std::uint64_t seed) : mRandom(seed), mGame(optionsFor(seed)) {
    prepareSave(STAGES_FINISHED[seed / 2 % std::size(STAGES_FINISHED)]);
}

// Builds the progress in the running game and then restarts it, so that play begins from a save
// that has been written and loaded. With 0 stages the game keeps its fresh save.
void Monkey::prepareSave(int stagesFinished) {
    if (stagesFinished == 0) {
        return;
    }
    GameSave& slot = mGame.save();
    for (const auto& [id, stage] : Globals::GameData->mStageDefs) {
        // Stopping here relies on the table being walked in ascending order of ids.
        if (id > stagesFinished) {
            break;
        }
        // Draws the number of stars once, from 1 to 4, and earns them in order from the lowest.
        for (int star = 0, stars = 1 + below(4); star < stars; ++star) {
            stage.stageData().setStarEarned(static_cast<StageStarType>(star));
        }
        StageUnlocks::apply(stage.SpecialUnlocks);
        for (const int next : stage.stageDefIdsUnlocked()) {
            Globals::GameData->getStageDef(next).stageData().IsUnlocked = true;
        }
    }
    slot.setFlag(FlagType::SAVE_FILE_HAS_BEEN_USED);
    slot.setFlag(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP);
    slot.Gems = stagesFinished * GEMS_PER_STAGE;
    mGame.quitAndRestart();
}

void Monkey::play(int events) {
    for (int event = 1; event <= events; ++event) {
        try {
            // A monkey that never lets go of the pause button would not see the end of many battles.
            const bool absorbed = event / EVENTS_PER_MOOD % 2 == 1 && below(4) != 0;
            absorbed ? playOn() : act();
            // Any input may have made the game quit. quit() then checks how it ended and starts it
            // again, so that the checks below have a running game.
            if (runtime().hasQuit()) {
                quit();
            }
            checkForDeadEnd();
            if (event % EVENTS_BETWEEN_PROBES == 0) {
                expectBattleToMoveOn();
            }
            // Clearing after each event keeps old lines out of the search for warnings in quit().
            mGame.traceLines().clear();
        } catch (const Error& error) {
            // If the action itself throws, mPlace still names the place found after the event
            // before.
            throw Error(fmt::format("event {} in {}: {}", event, mPlace, error.what()));
        }
    }
}

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> HABITS[] = {{400, &Monkey::tapAnywhere},
                                                                    {480, &Monkey::tapControl},
                                                                    {80, &Monkey::mashControls},
                                                                    {80, &Monkey::dragAnywhere},
                                                                    {80, &Monkey::useTwoFingers},
                                                                    {30, &Monkey::holdFinger},
                                                                    {30, &Monkey::turnWheel},
                                                                    {300, &Monkey::pressAnyKey},
                                                                    {300, &Monkey::playWord},
                                                                    {160, &Monkey::wait},
                                                                    {10, &Monkey::deactivate},
                                                                    {10, &Monkey::resize},
                                                                    {30, &Monkey::answerFileDialog},
                                                                    {60, &Monkey::jumpIntoBattle},
                                                                    {2, &Monkey::quit}};
    // Summed from the table, so weights can be changed or habits added without other upkeep.
    int total = 0;
    for (const auto& [weight, habit] : HABITS) {
        total += weight;
    }
    int draw = below(total);
    for (const auto& [weight, habit] : HABITS) {
        // Each weight is taken off the draw until it falls below 0. A draw of 900 goes to 500,
        // then 20, then -60, which picks mashControls. The weights add up to 2052, so quit comes
        // up about once in 1026 draws.
        if ((draw -= weight) < 0) {
            return (this->*habit)();
        }
    }
}

// The string is compared and counted as a key, so two situations with the same text are one place
// to checkForDeadEnd. Loading is asked first, ahead of the questions about a battle.
std::string Monkey::place() const {
    const std::string scene = mGame.isLoading() ? "loading"
                              : CurrentBattle::exists()
                                  ? fmt::format("battle state {}", static_cast<int>(mGame.state()))
                                  : mGame.screenName();
    return fmt::format("{}, {}, {}", scene, classOf(mGame.popup()), classOf(mGame.dialog()));
}

// Counts the events since the place last changed, and any change sets it back to 0, so going to
// and fro between two places is not seen as a dead end. mVisits counts arrivals, not events.
void Monkey::checkForDeadEnd() {
    if (const std::string now = place(); now != mPlace) {
        mPlace = now;
        mEventsInPlace = 0;
        ++mVisits[now];
    } else if (++mEventsInPlace > MAX_EVENTS_IN_ONE_PLACE) {
        throw Error("nothing leads out of here");
    }
}

// Quitting a battle would hide that it hangs, so now and then the monkey sits still and watches it.
void Monkey::expectBattleToMoveOn() {
    mGame.waitFor(
        "the battle to need the player",
        [this] {
            // While loading, nothing can be said yet about whether a battle waits, so the watch
            // goes on. Below, exists() comes first because the later terms ask the battle itself.
            if (mGame.isLoading()) {
                return false;
            }
            return !CurrentBattle::exists() || mGame.popup() || ModalDialogManager::getInstance().dialogIsShowing() ||
                   mGame.battle().Paused || mGame.isPlayersTurn() || waitsForThePlayer(mGame.state()) ||
                   mGame.showsResults();
        },
        LONGEST_PAUSE_SECONDS);
}

Point Monkey::anyPoint() {
    return {double(below(int(stage().stageWidth()))), double(below(int(stage().stageHeight())))};
}

Point Monkey::anyControl() {
    // Besides the two button classes, any object with a name counts as a control.
    const auto controls = mGame.findAll<DisplayObject>([](DisplayObject& object) {
        return dynamic_cast<Button*>(&object) || dynamic_cast<PictureButton*>(&object) || !object.name().empty();
    });
    constexpr int TRIES = 6;
    for (int attempt = 0; attempt < TRIES && !controls.empty(); ++attempt) {
        const DisplayObject* control = anyOf(controls);
        // A control may be covered by something else. Its centre is used only if what is hit there
        // belongs to it; after six misses any point will do.
        if (const Point center = GameDriver::centerOf(control); stage().hitTest(center)->isWithin(control)) {
            return center;
        }
    }
    return anyPoint();
}

void Monkey::tapAnywhere() {
    mGame.tap(anyPoint());
}

void Monkey::tapControl() {
    mGame.tap(anyControl());
    mGame.step(below(20));
}

void Monkey::mashControls() {
    const Point first = anyControl();
    // No step is made between the posts, so three taps arrive together. Half the time the second
    // repeats the first point, which makes a double tap.
    for (const Point point : {first, below(2) ? first : anyControl(), anyControl()}) {
        mGame.post(Action::Down, point);
        mGame.post(Action::Up, point);
    }
    mGame.step();
}

void Monkey::dragAnywhere() {
    const Point from = anyPoint();
    // The drag lasts 0 to 11 frames, so it may also begin and end at once.
    mGame.drag(from, anyPoint(), below(12) * GameDriver::FRAME_SECONDS);
}

// The fingers overlap: the first goes up while the second is still down, and the second follows up
// to two frames later.
void Monkey::useTwoFingers() {
    const Point first = anyControl();
    const Point second = below(2) ? anyControl() : anyPoint();
    mGame.post(Action::Down, first, 1);
    mGame.press(second, 2);
    mGame.post(Action::Up, first, 1);
    mGame.step(below(3));
    mGame.release(second, 2);
}

// The finger stays down through whatever the other events bring about.
void Monkey::holdFinger() {
    // exchange empties mHeldAt as it reads it, so calls alternate between pressing and releasing
    // at the same point. The finger has a number of its own, so useTwoFingers with 1 and 2 does
    // not lift it.
    if (const auto held = std::exchange(mHeldAt, std::nullopt)) {
        mGame.release(*held, HELD_FINGER);
    } else {
        mHeldAt = anyControl();
        mGame.press(*mHeldAt, HELD_FINGER);
    }
}

void Monkey::turnWheel() {
    const Point point = anyPoint();
    mGame.moveTo(point);
    // Turns by -5 to 5, with 0 among them.
    mGame.wheel(point, below(11) - 5);
}

void Monkey::pressAnyKey() {
    using namespace KeyCode;
    // Repeated entries raise the odds: ENTER fills 3 of the 20 places. Half of the key presses
    // skip this list and take a letter from A to Z.
    static constexpr int KEYS[] = {BACKSPACE, BACKSPACE, TAB, TAB,  ENTER, ENTER, ENTER, CONTROL, ESCAPE, SPACE,
                                   LEFT,      RIGHT,     UP,  DOWN, '1',   '2',   F1,    F11,     BACK,   NUM_LOCK};
    const int key = below(2) ? anyOf(KEYS) : 'A' + below(26);
    const bool shift = below(5) == 0;
    if (below(4) == 0) {
        // Left for the next event, so that both arrive in one frame.
        runtime().post(KeyInput{key, true, shift});
        runtime().post(KeyInput{key, false, shift});
    } else {
        mGame.pressKey(key, shift);
    }
}

// The order of the cases matters, as each counts on the ones before it: the battle is questioned
// only once it is known to exist, and a pause is handled before other popups so that it gets
// resumed.
void Monkey::playOn() {
    if (mGame.isLoading()) {
        wait();
    } else if (!CurrentBattle::exists()) {
        below(8) == 0 ? jumpIntoBattle() : tapControl();
    } else if (mGame.popup<PopupPause>() || mGame.popup<PopupHelp>()) {
        // A dialog over the pause popup is answered with no, and without one the game is resumed.
        // If that text is not found, any control is tried.
        const DisplayObject* wayBack = mGame.findByText(Localize(mGame.dialog() ? "button_no" : "button_resume"));
        wayBack ? mGame.tap(GameDriver::centerOf(wayBack)) : tapControl();
    } else if (mGame.popup() || mGame.state() == StateType::TREASURE_CHEST_MINIGAME) {
        tapAnywhere();
    } else if (mGame.battle().Paused || ModalDialogManager::getInstance().dialogIsShowing() ||
               waitsForThePlayer(mGame.state()) || mGame.showsResults()) {
        tapControl();
    } else {
        playWord();
    }
}

// Chance alone spells too few words to get through a stage.
void Monkey::playWord() {
    if (mGame.isLoading() || !CurrentBattle::exists()) {
        return tapControl();
    }
    // The wait also ends when the battle is gone, so that has to be asked again before the board
    // is touched.
    if (!mGame.stepUntil([this] { return !CurrentBattle::exists() || mGame.isPlayersTurn(); }, 1) ||
        !CurrentBattle::exists()) {
        return;
    }
    // Filled on first use and kept, since going through the whole word list each time would be
    // slow.
    if (mShortWords.empty()) {
        for (const std::string_view word : Globals::WordList->words()) {
            if (word.size() <= 4) {
                mShortWords.emplace_back(word);
            }
        }
    }
    // A word already begun, perhaps by stray taps, is not built on: this call spends its one tap
    // on a letter of it and leaves spelling to a later call.
    if (!mGame.board().SelectedTiles().empty()) {
        const WordTile* letter = mGame.find<WordTile>();
        return mGame.tap(letter ? GameDriver::centerOf(letter) : anyPoint());
    }
    std::vector<Point> places;
    std::string letters;
    for (const LetterTile* tile : mGame.board().Tiles()) {
        places.push_back(GameDriver::centerOf(tile));
        // A tile that cannot be picked becomes a space, which no word asks for, and so letters and
        // places keep the same indexes. letterIndex counts from 1, so 1 gives 'A'.
        letters += tile->isPickable() ? char('A' - 1 + letterIndex(tile->tileType())) : ' ';
    }
    // find_if takes the first word that fits, so without a new starting point the same words would
    // be favoured again and again.
    std::rotate(mShortWords.begin(), mShortWords.begin() + below(static_cast<int>(mShortWords.size())),
                mShortWords.end());
    const auto word =
        std::ranges::find_if(mShortWords, [&](const std::string& candidate) { return canSpell(candidate, letters); });
    if (word == mShortWords.end()) {
        return;
    }
    // Set afresh for each word to a value from 1 to 12.
    mGame.hero().StatDamageMultiplier = 1 + below(12);
    const Point submit = GameDriver::centerOf(CurrentBattle::hud().submitButton());
    // Repeats the search of canSpell with the same blanking, so each letter is sure to be found
    // and equal letters go to different tiles.
    for (const char letter : *word) {
        const std::size_t tile = letters.find(letter);
        letters[tile] = ' ';
        mGame.tap(places[tile]);
    }
    mGame.tap(submit);
}

void Monkey::wait() {
    mGame.step(1 + below(90));
}

// Sends input while the game is inactive, with a file dialog answered in half of the cases, before
// waking it again.
void Monkey::deactivate() {
    runtime().setActive(false);
    if (below(2)) {
        answerFileDialog();
    }
    mGame.tap(anyPoint());
    runtime().setActive(true);
    mGame.step();
}

void Monkey::resize() {
    // Gives a width of 480 to 2479 and a height of 270 to 1469, so upright and very wide shapes
    // occur as well.
    mGame.host().drawable = {480.0 + below(2000), 270.0 + below(1200)};
    mGame.step();
}

void Monkey::answerFileDialog() {
    if (mGame.host().fileRequests.empty()) {
        return mGame.step();
    }
    // The last bytes that the game offered are kept and handed back with each answer, so a later
    // import can receive an earlier export. Until something has been offered they are empty.
    if (const Bytes& offered = mGame.host().fileRequests.front().bytes; !offered.empty()) {
        mLastExport = offered;
    }
    using Status = FileResult::Status;
    constexpr Status OUTCOMES[] = {Status::Done, Status::Done, Status::Cancelled, Status::Failed};
    mGame.answerFileDialog({.status = anyOf(OUTCOMES), .bytes = mLastExport});
}

// Left to itself the monkey would spend most of its life in the menus.
void Monkey::jumpIntoBattle() {
    // Starts a battle only from the story map with nothing in front of it; anywhere else this is
    // one more tap on a control.
    if (mGame.isLoading() || mGame.screenName() != SceneMainMenu::PLAY_STORY_MAP || mGame.popup() ||
        ModalDialogManager::getInstance().dialogIsShowing()) {
        return tapControl();
    }
    GameSettings& settings = *Globals::CurrentGameSettings;
    if (Constants::ARENA_MODE_ENABLED && below(2)) {
        below(2) ? settings.setArenaMode() : settings.setEndlessMode(false);
    } else {
        // Picks an id from 1 to the size of the table, so it counts on stages being numbered
        // without gaps. The stage is then unlocked by force, as the save may not have got that
        // far.
        const DefStage& stage =
            Globals::GameData->getStageDef(1 + below(static_cast<int>(Globals::GameData->mStageDefs.size())));
        stage.stageData().IsUnlocked = true;
        settings.setStoryMode(stage, static_cast<StageStarType>(below(4)));
    }
    Globals::startGame();
}

// Serves both as a rare habit and as the follow-up when the game has quit by itself. The exit
// status is read before the restart, and a warning logged while the game comes up again is taken
// as a damaged save.
void Monkey::quit() {
    runtime().requestQuit();
    mGame.step();
    if (runtime().exitStatus() != 0) {
        throw Error("the game ended with a failure");
    }
    mGame.restart();
    if (mGame.logged("WARNING")) {
        throw Error("the save was not sound: " + join(mGame.traceLines(), "\n"));
    }
}

} // namespace runevale
