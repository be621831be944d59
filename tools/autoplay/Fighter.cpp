/*
 * Plays a battle as a loop that looks at what the game waits for, makes one move and lets the game
 * run until the next move is due or the results show. The same three questions, whether to spell,
 * guess or trade, pick the move and end the waiting. A turn goes to a potion, a swap of the tiles
 * or a word, which is drawn from the vocabulary within the persona's reach and picked by
 * WordChoice. The letters tried at a chest and the mark of a finished trade last until the next
 * turn clears them.
 */
#include "tools/autoplay/Fighter.h"

#include "Globals.h"
#include "engine/controls/Button.h"
#include "engine/data/Error.h"
#include "framework/DefDataManager.h"
#include "framework/states/StateType.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/data/GameSave.h"
#include "game/location/ObstacleEnemy.h"
#include "game/scenes/game/SceneGame.h"
#include "game/states/StateTreasureChestMiniGame.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpBattleButtonConsumable.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpMerchant.h"
#include "game/ui/battle/CmpMerchantItemIcon.h"
#include "tools/autoplay/WordChoice.h"

#include <algorithm>

namespace runevale {
namespace {

// Measured in the game's own time, not in that of the machine.
constexpr double MAX_BATTLE_SECONDS = 3600;
constexpr double DRINK_BELOW_PERCENT = 30;
constexpr double HEALTHY_PERCENT = 70;
constexpr int SPOILT_TILES_TO_PURIFY = 6;
constexpr double SECONDS_PER_GUESS = 1;

// Crystal tiles are not normal ones either, but they are no reason for a purifying potion.
bool isSpoilt(const LetterTile* tile) {
    return tile->bgType() != TileBgType::NORMAL && tile->bgType() != TileBgType::CRYSTAL;
}

// True only in a battle for the challenge star whose rule counts this very statistic.
bool challengeLimits(GameStatType stat) {
    const DefStage* challenge = Globals::CurrentGameSettings->stageAtStar(StageStarType::CHALLENGE);
    return challenge && challenge->gameStat() == stat;
}

} // namespace

// The persona is kept by reference and must outlive the fighter. All chance in his choices comes
// from the one generator, which runs on from battle to battle.
Fighter::Fighter(Hands& game, const Persona& persona, std::uint64_t seed, bool hurry)
    : mGame(game), mPersona(persona), mVocabulary(persona.scowlSize), mRandom(seed), mHurry(hurry) {}

BattleReport Fighter::fight() {
    mReport = {};
    const double start = mGame.seconds();
    while (!mGame.showsResults()) {
        if (mGame.seconds() - start > MAX_BATTLE_SECONDS)
            throw Error("The battle does not end");
        if (mustSpell())
            takeTurn();
        else if (mustGuess())
            guess();
        else if (mustTrade())
            trade();
        mGame.playUntil([this] { return mustSpell() || mustGuess() || mustTrade() || mGame.showsResults(); }, 60);
        // A battle can last long, so what the driver has collected is dropped after each move.
        mGame.traceLines().clear();
        mGame.soundsPlayed().clear();
    }
    mReport.seconds = mGame.seconds() - start;
    mReport.healthPercent = mGame.hero().hpPercent();
    return mReport;
}

// The player's turn alone is not enough: while a popup or the enemy's callout is showing, a move
// has to wait.
bool Fighter::mustSpell() const {
    return mGame.isPlayersTurn() && !mGame.popup() && !mGame.battle().enemyInfoCalloutShowing();
}

bool Fighter::mustGuess() const {
    return mGame.state() == StateType::TREASURE_CHEST_MINIGAME && !ModalDialogManager::getInstance().dialogIsShowing();
}

// Without the mark of a finished trade, fight() would start trading again for as long as the
// merchant's state lasts.
bool Fighter::mustTrade() const {
    return !mHasTraded && mGame.state() == StateType::MERCHANT &&
           !ModalDialogManager::getInstance().dialogIsShowing() && mGame.find<CmpMerchant>();
}

// Waits for up to the persona's seconds per word, but stops early when the turn is lost. A battle
// against the clock is never hurried, since there the time spent decides the outcome.
void Fighter::think() {
    if (!mHurry || Globals::CurrentGameSettings->StarType == StageStarType::TIME_LIMIT)
        mGame.stepUntil([this] { return !mustSpell(); }, mPersona.secondsPerWord);
}

void Fighter::takeTurn() {
    mHasTraded = false;
    mTriedLetters.clear();
    // A drunk potion ends this call without a word. fight() then looks again whether it is still
    // the player's turn.
    if (drinkIfNeeded())
        return;
    think();
    if (!mustSpell())
        return;

    const std::vector<LetterTile*> tiles = chooseTiles();
    // No word on the board and a quest for spells lead to the same tap, which takes the place of a
    // word and is not counted as one.
    if (tiles.empty() || shouldSwapForQuest())
        return mGame.tap(CurrentBattle::hud().swapSpell());
    for (const LetterTile* tile : tiles) {
        // A word's third letter can bring up a hint.
        if (ModalDialogManager::getInstance().tutorial())
            mGame.waitForTurn();
        mGame.tap(Hands::centerOf(tile));
    }
    // The clock may have run out meanwhile.
    if (mGame.state() != StateType::SPELLING_WORD)
        return;
    mGame.submitWord();
    ++mReport.words;
    mReport.letters += static_cast<int>(tiles.size());
}

// Only a healthy hero facing an enemy does this, and only in a battle for the first star, so that
// tries for the other stars are not spent on quests. The list of active quests can hold empty
// places, hence the test of the pointer first.
bool Fighter::shouldSwapForQuest() const {
    const QuestList& quests = mGame.save().StoryDifficultyData.begin()->second.ActiveQuests;
    return Globals::CurrentGameSettings->StarType == StageStarType::FINISH_STAGE && CurrentBattle::facingEnemy() &&
           mGame.hero().hpPercent() > HEALTHY_PERCENT && std::ranges::any_of(quests, [](const auto& quest) {
               return quest && !quest->IsFinished && quest->questDef().gameStat() == GameStatType::NUM_SPELLS_USED;
           });
}

bool Fighter::drinkIfNeeded() {
    const ObstacleEnemy* enemy = ObstacleEnemy::current();
    // Under a limit on potions he stops early: with 2 remaining he may still drink, with 1 he no
    // longer does.
    if (!enemy || (challengeLimits(GameStatType::POTIONS_USED) &&
                   Globals::CurrentGameSettings->StageChallengeRemainingValue <= 1))
        return false;
    const auto drink = [this](const CmpBattleButtonConsumable* potion) {
        // A tap is no proof of a drink, so the game's own statistic is compared before and after.
        // Only a rise counts in the report and uses up the turn.
        const int before = mGame.stat(GameStatType::POTIONS_USED);
        if (potion && potion->isEnabled() && mGame.reachablePoint(potion))
            mGame.tap(potion);
        const bool drunk = mGame.stat(GameStatType::POTIONS_USED) > before;
        mReport.potions += drunk;
        return drunk;
    };
    const Player& hero = mGame.hero();
    // A completionist also drinks when the enemy's next blow would be deadly: a preview of 40
    // damage against 40 health is enough.
    const bool inDanger = hero.hpPercent() < DRINK_BELOW_PERCENT ||
                          (mPersona.completionist && enemy->damageToPlayerForPreview() >= hero.CurHp);
    if (inDanger && drink(CurrentBattle::hud().healthPotionButton()))
        return true;
    const auto tiles = mGame.board().Tiles();
    // The potion is tapped only if the count comes out at six or more, as the right side is not
    // evaluated otherwise.
    return std::ranges::count_if(tiles, isSpoilt) >= SPOILT_TILES_TO_PURIFY &&
           drink(CurrentBattle::hud().purifyPotionButton());
}

std::vector<LetterTile*> Fighter::chooseTiles() {
    std::vector<LetterTile*> tiles;
    std::string letters;
    for (LetterTile* tile : mGame.board().Tiles()) {
        if (tile->isPickable() && !tile->hidden()) {
            tiles.push_back(tile);
            letters += letterString(tile->tileType());
        }
    }
    // The draw gives an index from 0 to 6, and the shortest word is added to it. The casual
    // weights sum to 100, so index 2, a reach of 5 letters, comes up in 35 of 100 draws; the
    // strong persona always gets 6 and thus 9 letters.
    int reach = Persona::SHORTEST_WORD +
                std::discrete_distribution(mPersona.reachWeights.begin(), mPersona.reachWeights.end())(mRandom);
    // A word below the challenge's minimum would not serve it, so the reach is raised to that
    // length at least.
    if (const DefStage* challenge = Globals::CurrentGameSettings->stageAtStar(StageStarType::CHALLENGE))
        reach = std::max(reach, challenge->ChallengeMinWordLength);
    std::vector<std::string_view> words = mVocabulary.wordsFrom(letters, static_cast<std::size_t>(reach));
    // A persona compares only a limited number of words, and without the shuffle the vocabulary's
    // order would decide which ones.
    std::ranges::shuffle(words, mRandom);
    return WordChoice(mPersona, std::move(tiles)).best(words);
}

void Fighter::guess() {
    std::string pattern = dynamic_cast<StateTreasureChestMiniGame&>(*mGame.battle().currentState()).guessWord();
    // Blanks every letter he has not tried, so that he knows no more than a player would: with E
    // and N tried, RUNE becomes two blanks followed by NE.
    std::ranges::replace_if(
        pattern, [this](char letter) { return mTriedLetters.find(letter) == std::string::npos; }, ' ');
    mGame.advance(SECONDS_PER_GUESS);
    // The chest's game may have ended during the second that just passed.
    if (!mustGuess())
        return;
    // The letter joins the tried ones before it is typed, so the next guess sees it in the pattern
    // and does not choose it again.
    mTriedLetters += mVocabulary.likeliestLetter(pattern, mTriedLetters);
    mGame.type(mTriedLetters.substr(mTriedLetters.size() - 1));
}

void Fighter::trade() {
    mHasTraded = true;
    mGame.settle();
    for (const auto* icon : mGame.findAll<CmpMerchantItemIcon>()) {
        const DefMerchantItem& item = icon->merchantItemDef();
        // Healing is wanted only below 70 percent health, while shields, damage and stolen health
        // are welcome at any time. Other goods are left alone.
        const bool wanted = item.type() == MerchantItemType::RESTORE_HP_PERCENT
                                ? mGame.hero().hpPercent() < HEALTHY_PERCENT
                                : item.type() == MerchantItemType::SHIELD ||
                                      item.type() == MerchantItemType::DAMAGE_INCREASE ||
                                      item.type() == MerchantItemType::STEAL_HEALTH_BONUS;
        // The hero's gems are read anew for each item, since an earlier purchase may have used
        // them up.
        if (wanted && !item.isSoldOut() && item.cost() <= mGame.hero().Gems) {
            mGame.tap(icon);
            mGame.step();
            mGame.tapToken("button_buy");
        }
    }
}

} // namespace runevale
