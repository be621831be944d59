/*
 * Fills the page of one story difficulty in one of three ways that the constructor picks. An
 * unlocked one gets its title, counts, total score and play button; the locked one right after the
 * highest unlocked gets a text naming that highest one; a locked one further on gets neither.
 */
#include "game/ui/screens/mainMenu/play/CmpStoryDifficulty.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int COUNT_INSET = 50;
constexpr int COUNT_GAP = 6;
constexpr int PLAY_MARGIN = 35;

} // namespace

CmpStoryDifficulty::CmpStoryDifficulty(Callback<void(Event&)> onClickCB, const DefStoryDifficulty& difficulty)
    : CmpModePanelBase(std::move(onClickCB), fmt::format("bg_preview_area_{}", difficulty.DefId),
                       difficulty.storyDifficultyData().IsUnlocked, difficulty.name()) {
    const bool isUnlocked = difficulty.storyDifficultyData().IsUnlocked;
    const DefStoryDifficulty& highest = Globals::PlayerData->highestStoryDifficultyDefUnlocked();
    mTitle->setVisible(isUnlocked);
    // With difficulty 2 as the highest unlocked, page 3 names difficulty 2 as its requirement,
    // while page 4 gets no text.
    if (isUnlocked)
        addProgress(difficulty);
    else if (difficulty.DefId == highest.DefId + 1)
        addRequirement(highest);
}

void CmpStoryDifficulty::addProgress(const DefStoryDifficulty& difficulty) {
    const PlayerDataManager& profile = *Globals::PlayerData;
    const int id = difficulty.DefId;
    addCount("icon_quest", profile.numQuestsCompletedForDifficulty(id), difficulty.numQuestsAvailable())
        ->setX(PANEL_LEFT + COUNT_INSET);
    const Ref<Sprite> stars = addCount("icon_star", profile.numStarsEarnedForDifficulty(id),
                                       difficulty.numStages() * Constants::STARS_PER_STAGE);
    // Placed from the right edge, which takes the finished sprite's width, so a longer count grows
    // to the left.
    stars->setX(PANEL_RIGHT - COUNT_INSET - stars->width());

    const std::string score =
        Localize("total_score_difficulty", {{"[score]", profile.ActiveGameSave->getTotalScoreForDifficulty(id)}});
    centerAcross(*addLabel(*this, score, "DescriptionLabel"), *this, belowPreview() + GAP);
    placeAtBottom(*mPlayButton, PLAY_MARGIN);
}

// Builds an icon followed by a "done/possible" label. It sets the y itself but leaves the x to the
// caller, who may need the finished width first.
Ref<Sprite> CmpStoryDifficulty::addCount(std::string_view icon, int done, int possible) {
    const Ref<Sprite> count = add<Sprite>();
    const Ref<Image> picture = addDecoration(*count, themePicture(icon));
    const Ref<Label> label = addLabel(*count, fmt::format("{}/{}", done, possible));
    label->setX(picture->width() + COUNT_GAP);
    // The icon is centred on the label, and the sprite's y goes by the label too, so an icon
    // taller than its text does not push the text out of line.
    picture->setY(centeredIn(label->height(), picture->height()));
    count->setY(ownHeight() - 2 * GAP - label->height());
    return count;
}

void CmpStoryDifficulty::addRequirement(const DefStoryDifficulty& previous) {
    const std::string text = Localize("story_unlock_requirement", {{"[location]", previous.name()}});
    addLabel(*this, text, "DescriptionLabel", PANEL_GRAPHICAL_WIDTH - 2 * GAP)
        ->setPosition(PANEL_LEFT + GAP, mLock->bounds().bottom() + 2);
}

} // namespace runevale
