/*
 * Gives a board cell its letter, background, turn counter and visibility. createNewTile draws from
 * the bag shared through mLetterTimelineManager and rolls for a crystal. Background changes go
 * through setBgType, which settles the turn counter as well. Selecting and hiding both drive the
 * same visible flag, so the order in which a caller uses them matters.
 */
#include "game/tiles/LetterTile.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/Player.h"
#include "game/tiles/LetterTimelineManager.h"
#include "game/tiles/TileLooks.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {
namespace {

constexpr const char* TYPE_CHANGE = "change_tile_type";
constexpr double DARK_ALPHA = 0.5;
/// What each new letter uses up of the hero's bonus chance of a crystal, in percent.
constexpr double CRYSTAL_BONUS_PER_LETTER = 100;

// Picks by weight among the game data's crystals; the chosen id is cast straight to the enum, so
// the two numberings have to agree.
CrystalTileType drawCrystal() {
    DefList<DefCrystal> crystals;
    for (const auto& [id, crystal] : Globals::GameData->getCrystalDefs())
        crystals.push_back(&crystal);
    const DefCrystal* drawn = Utils::weightedChanceSelect(crystals);
    if (!drawn)
        Utils::logError("LetterTile rolled a crystal, but the game data has none");
    return static_cast<CrystalTileType>(drawn->DefId);
}

} // namespace

LetterTile::LetterTile(TileLooks* looks, int x, int y, int row, int column, std::shared_ptr<LetterTimelineManager> bag)
    : TileFace(looks, "LetterTile"), OriginalX(x), OriginalY(y), mLetterTimelineManager(std::move(bag)), mRow(row),
      mColumn(column), mCrystalsAllowed(Globals::PlayerData->ActiveGameSave->CrystalsUnlocked),
      mTypeChangeClip(make<MultiAnimationClip>(looks->texture("change_tile_type_0001"))) {
    mTypeChangeClip->addAnimationReference(TYPE_CHANGE, looks->typeChange().TileAnimation);
    mTypeChangeClip->addEventListener(Event::COMPLETE, {this, &LetterTile::typeChangeCompleteCB});
    setPosition(x, y);
    setAnimating(true);
    createNewTile(true);
}

// Both branches end in setBgType with no turn count, which is what clears an old counter. Initial
// tiles can be crystals too, but skip the tutorial and its flag.
void LetterTile::createNewTile(bool isInitialTile) {
    Player& player = *Globals::PlayerInstance;
    setTileType(mLetterTimelineManager->getNextLetter());

    if (mCrystalsAllowed && Utils::chanceRollNumber(player.spawnCrystalChance())) {
        setCrystal(drawCrystal());
        if (!isInitialTile) {
            ModalDialogManager::getInstance().showMortlinTutorial(MortlinTutorialType::TILE_CRYSTAL, this);
            Globals::PlayerData->ActiveGameSave->setFlag(FlagType::SPAWNED_TUTORIAL_CRYSTAL);
        }
    } else {
        setBgType(TileBgType::NORMAL);
    }
    // Taken off whether or not a crystal came: a bonus of 250 goes to 150, 50 and then 0, so it
    // lasts three letters.
    player.NextCrystalBonusSpawnChance = std::max(0.0, player.NextCrystalBonusSpawnChance - CRYSTAL_BONUS_PER_LETTER);
}

void LetterTile::setTileType(TileType letter, bool showAnim) {
    showLetter(letter);
    if (showAnim)
        playTypeChange();
}

void LetterTile::setBgType(TileBgType newType, int numTurns, bool showAnim) {
    // A crystal may have changed its kind.
    if (newType != bgType() || newType == TileBgType::CRYSTAL) {
        showBackground(newType);
        if (showAnim)
            playTypeChange();
    }
    // Runs even if the background stays the same. With 3 turns left, asking for 5 gives 5, asking
    // for 2 keeps 3, and asking for 0 clears the counter.
    showTurnCounter(numTurns > 0 ? std::max(numTurns, turnCounter()) : 0);
}

void LetterTile::setCrystal(CrystalTileType crystalType) {
    // Stored before the background is redrawn, so that the redraw finds the new kind.
    mCrystalType = crystalType;
    setBgType(TileBgType::CRYSTAL);
}

// A counter of 2 goes to 1, and the next call restores the normal background; 0 means permanent
// and is left alone.
void LetterTile::decrementTurnCounter() {
    if (turnCounter() == 1)
        setBgType(TileBgType::NORMAL);
    else if (turnCounter() > 1)
        showTurnCounter(turnCounter() - 1);
}

void LetterTile::darkenTile(bool darken) {
    IsDark = darken;
    setAlpha(darken ? DARK_ALPHA : 1);
}

bool LetterTile::canBeUsed() const {
    checkBgType("canBeUsed");
    return bgType() != TileBgType::STONE;
}

void LetterTile::setSelected(bool selected) {
    // Without this test, deselecting a tile that is not selected would make a hidden one visible
    // again. TileBoard depends on that when it discards a submitted word.
    if (selected != mSelected) {
        mSelected = selected;
        setVisible(!selected);
    }
}

void LetterTile::setHidden(bool hidden) {
    mHidden = hidden;
    setVisible(!hidden);
}

// The one clip is a child of the tile only while it plays; typeChangeCompleteCB undoes these
// steps.
void LetterTile::playTypeChange() {
    addChild(mTypeChangeClip);
    mTypeChangeClip->play(TYPE_CHANGE);
    juggler().add(mTypeChangeClip);
}

void LetterTile::typeChangeCompleteCB() {
    mTypeChangeClip->stop();
    mTypeChangeClip->removeFromParent();
    juggler().remove(mTypeChangeClip);
}

} // namespace runevale
