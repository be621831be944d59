/*
 * Builds the map in layers, from backdrop and locations through connectors and stage buttons to
 * the hero, and scrolls it. getStagePosition() is the common source of coordinates: the buttons,
 * the connectors, the hero and the starting scroll position all derive from it. A pressed button
 * moves the hero, reports the stage to the owner and then scrolls if needed, while startAt() does
 * the same placing without the report.
 */
#include "game/ui/screens/mainMenu/play/CmpStoryMap.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/Pictures.h"
#include "game/ui/screens/mainMenu/play/CmpStageButton.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace runevale {
namespace {

// Numbers of the centre tiles, repeated along the map. No two neighbours are equal, not even where
// the last entry meets the first again, so a change here should keep that.
constexpr std::array CENTER_TILE_PATTERN{0, 1, 2, 0, 2, 1, 0, 1, 2, 1, 0, 2, 1, 0, 1,
                                         0, 2, 1, 2, 0, 2, 1, 0, 2, 0, 1, 2, 0, 1};
constexpr const char* NORMAL_ICON = "button_stageunlocked_enabled";
constexpr double HERO_FPS = 3;
constexpr int HERO_OVERLAP = 2;
/// A pressed stage this close to the middle leaves the map where it is.
constexpr double SCROLL_THRESHOLD = 50;
constexpr double SCROLL_SECONDS = 0.05;

bool isShown(const DataStage& progress) {
    return progress.IsUnlocked || Constants::SHOW_LOCKED_STAGES;
}

std::string heroAnimation(int characterId) {
    return fmt::format("idle_{}", characterId);
}

} // namespace

// The picture sizes are measured before the body runs, since addPictures() and addStages() place
// things by them. The difficulty is kept by reference and must outlive the map.
CmpStoryMap::CmpStoryMap(const DefStoryDifficulty& difficulty, Size size, int panelWidth,
                         Callback<void(const DefStage&)> onStageClickedCB)
    : ScrollContainer(Axis::Horizontal), mDifficulty(difficulty), mPanelWidth(panelWidth),
      mOnStageClickedCB(std::move(onStageClickedCB)), mSideWidth(menuPicture("map_side_left")->width()),
      mLocationWidth(LOCATION_SCALE * menuPicture("map_location_1")->width()),
      mLocationTop(centeredIn(size.height, LOCATION_SCALE * menuPicture("map_location_1")->height())) {
    setSize(size.width, size.height);
    setSnapToPixels(true);
    mMap = add<Sprite>();
    addPictures();
    addStages();
    addHero();
}

// Looks through all difficulties in the save, not just the one shown, so each difficulty's map
// reaches equally far. The result is at least 1, even if no stage counts as shown.
int CmpStoryMap::getMaxVisibleLocation() {
    int highest = 1;
    for (const auto& [difficultyId, difficulty] : Globals::PlayerData->ActiveGameSave->StoryDifficultyData)
        for (const auto& [stageId, progress] : difficulty.StageData)
            if (isShown(progress))
                highest = std::max(highest, progress.stageDef().LocationId);
    return highest;
}

// Location ids start at 1. With a side 100 wide and locations 400 wide, location 1 begins at 150
// and location 3 at 950.
double CmpStoryMap::locationX(int locationId) const {
    return mSideWidth + LOCATION_SIDE_GAP_X + (locationId - 1) * (mLocationWidth + LOCATION_GAP_X);
}

// PosY marks the icon's bottom edge, and PosX the left edge that a normal icon would have. An icon
// 60 wide where the normal one is 40 moves 10 to the left, so that both share the same middle.
Point CmpStoryMap::getStagePosition(const DefStage& stageDef) const {
    const Texture& icon = *CmpStageButton::pictureFor(stageDef);
    const double anchorX = (icon.width() - themePicture(NORMAL_ICON)->width()) * 0.5;
    return {locationX(stageDef.LocationId) + stageDef.PosX - anchorX, mLocationTop + stageDef.PosY - icon.height()};
}

const DefStage& CmpStoryMap::rightmostStage() const {
    const DefStage* best = nullptr;
    // Of stages with the same x, the last in the list wins.
    for (const DefStage* stage : Globals::GameData->getStagesForDifficulty(mDifficulty.DefId))
        if (stage->stageData().IsUnlocked && (!best || getStagePosition(*stage).x >= getStagePosition(*best).x))
            best = stage;
    if (!best)
        Utils::logError("The story map has no unlocked stage to show");
    return *best;
}

void CmpStoryMap::addPictures() {
    const Ref<Sprite> layer = mMap->add<Sprite>();
    layer->setTouchable(false);
    layer->setOpaque(true);
    const auto addBackdrop = [&](std::string_view name, double x) {
        const Ref<Image> piece = layer->add<Image>(menuPicture(name));
        piece->setHeight(ownHeight());
        piece->setX(toInt(x));
    };

    const int numLocations = getMaxVisibleLocation();
    // The panel's width is added so that the last location can be scrolled clear of the stage
    // details. With two locations 400 wide, a panel of 200 and sides of 100, 1100 is wanted; tiles
    // 256 wide must fill 900, which takes 4, so the map ends up 1224 wide.
    const double wanted = std::max(numLocations * mLocationWidth + 2 * LOCATION_SIDE_GAP_X + mPanelWidth, ownWidth());
    const double tileWidth = menuPicture("map_center_tile_1")->width();
    const int numTiles = toInt(std::ceil((wanted - 2 * mSideWidth) / tileWidth));
    addBackdrop("map_side_left", 0);
    for (int i = 0; i < numTiles; ++i)
        addBackdrop(fmt::format("map_center_tile_{}", CENTER_TILE_PATTERN[i % CENTER_TILE_PATTERN.size()]),
                    mSideWidth + i * tileWidth);
    addBackdrop("map_side_right", 2 * mSideWidth + numTiles * tileWidth - menuPicture("map_side_right")->width());

    for (int id = 1; id <= numLocations; ++id) {
        const Ref<Image> place = layer->add<Image>(menuPicture(fmt::format("map_location_{}", id)));
        place->setScale(LOCATION_SCALE);
        place->setPosition(locationX(id), mLocationTop);
    }
}

void CmpStoryMap::addStages() {
    // Added before the buttons, so that the trail runs beneath them.
    const Ref<Sprite> connectors = mMap->add<Sprite>();
    connectors->setTouchable(false);
    for (const DefStage* stage : Globals::GameData->getStagesForDifficulty(mDifficulty.DefId)) {
        if (!isShown(stage->stageData()))
            continue;
        const auto button =
            mMap->add<CmpStageButton>(*stage, CmpStageButton::ClickCallback{this, &CmpStoryMap::stageClickedCB});
        const Point position = getStagePosition(*stage);
        button->setPosition(toInt(position.x), toInt(position.y));
        mStageButtons.push_back(button);

        // A trail leaves a stage once that stage is finished, and leads just to stages that are
        // shown themselves.
        if (!stage->stageData().StarFinishedStageEarned)
            continue;
        for (int nextId : stage->stageDefIdsUnlocked())
            if (const DefStage& next = Globals::GameData->getStageDef(nextId); isShown(next.stageData()))
                addConnector(*connectors, *stage, next);
    }
}

// Stretches and turns one picture about the middle of its left end. From (100, 100) to (400, 500)
// the distance is 500, so a picture 50 wide is scaled by 10. The width is read while the image is
// still unscaled and unturned.
void CmpStoryMap::addConnector(Sprite& layer, const DefStage& from, const DefStage& to) const {
    const Point start = getStagePosition(from);
    const Point end = getStagePosition(to);
    const Texture& icon = *themePicture(NORMAL_ICON);
    const Ref<Image> connector = layer.add<Image>(menuPicture("stage_connector"));
    connector->setPivotY(connector->height() * 0.5);
    connector->setScaleX(std::hypot(end.x - start.x, end.y - start.y) / connector->width());
    connector->setRotation(std::atan2(end.y - start.y, end.x - start.x));
    // The inner rounding is the one that addStages() gives the buttons, so the trail starts from
    // where the button really stands.
    connector->setPosition(toInt(toInt(start.x) + icon.width() * 0.5), toInt(toInt(start.y) + icon.height() * 0.5));
}

void CmpStoryMap::addHero() {
    mHero = mMap->add<MultiAnimationClip>(menuPicture("character_1_stage_idle_0001"));
    mHero->setTouchable(false);
    for (const auto& [id, character] : Globals::GameData->getCharacterDefs())
        mHero->addAnimation(heroAnimation(id),
                            Globals::AssetManagerInstance->getTextures(fmt::format("character_{}_stage_idle_", id)),
                            HERO_FPS);
    // Needs the animations added above, as it picks one by its name.
    showEquippedHero();
    juggler().add(mHero);
}

void CmpStoryMap::showEquippedHero() {
    mHero->play(heroAnimation(Globals::PlayerData->ActiveGameSave->EquippedPremiumItems.EquippedCharacter));
}

// Lines up the tops and lets the hero's right edge reach 2 points into the icon: for an icon at x
// 200 and a hero 30 wide, x is 172.
void CmpStoryMap::placeHero(const DefStage& stageDef) {
    const Point icon = getStagePosition(stageDef);
    mHero->setPosition(toInt(toInt(icon.x) - mHero->width() + HERO_OVERLAP), toInt(icon.y));
}

// Centres on the part that the panel leaves free. With a width of 800 and a panel of 200, mapX 500
// gives 200, which puts the point 300 from the left. The result may lie outside the scroll range.
double CmpStoryMap::centeringPosition(double mapX) const {
    return mapX - (ownWidth() - mPanelWidth) * 0.5;
}

void CmpStoryMap::startAt(const DefStage& stageDef) {
    placeHero(stageDef);
    scrollTo(toInt(centeringPosition(toInt(getStagePosition(stageDef).x))));
}

void CmpStoryMap::stageClickedCB(const DefStage& stageDef, CmpStageButton& button) {
    placeHero(stageDef);
    mOnStageClickedCB(stageDef);
    // Clamped before the comparison: near the left end the target may be -150, and a map already
    // at 0 would otherwise seem to have 150 to go.
    const double target = Utils::clamp(centeringPosition(button.x()), 0, maxScrollPosition());
    if (std::abs(target - scrollPosition()) > SCROLL_THRESHOLD)
        scrollTo(target, SCROLL_SECONDS);
}

// Scrolls by whole points and keeps the rest for the next call, so the speed does not depend on
// the frame rate. A tenth of a second adds 22.5 points.
void CmpStoryMap::scrollByKey(int direction, double seconds) {
    mKeyScrollRemainder += direction * MAP_SCROLL_VELOCITY_KEYBOARD * seconds;
    const int wholePoints = toInt(mKeyScrollRemainder);
    mKeyScrollRemainder -= wholePoints;
    scrollTo(scrollPosition() + wholePoints);
}

} // namespace runevale
