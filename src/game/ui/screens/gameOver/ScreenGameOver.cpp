/*
 * Builds the end of a battle in layers: two gradients over the scene, the results window centred
 * below the header, and a row of icons for sharing and for the platform's game service. Which
 * icons appear depends on the battle's best word, the build and what the services report. A press
 * on a service icon switches all of those icons off, and the callback for the closed view switches
 * them on again. The two tutorial methods are for callers and report whether anything was shown.
 */
#include "game/ui/screens/gameOver/ScreenGameOver.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/display/Image.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/gameCenter/GameCenterLeaderboardType.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "framework/socialShare/SocialShareManagerBase.h"
#include "framework/twitterPic/CreateTwitterPic.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/GameSettings.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/BestWordData.h"
#include "game/ui/Pictures.h"
#include "game/ui/dialogs/DialogWaitingForSomething.h"
#include "game/ui/screens/CmpHeader.h"
#include "game/ui/screens/gameOver/CmpExportBestWordImageButton.h"
#include "game/ui/screens/gameOver/CmpGameOverResults.h"
#include "game/ui/tutorials/MortlinTutorialType.h"
#include "game/ui/widgets/CmpMainButtonWithIcon.h"

namespace runevale {
namespace {

constexpr int ICON_SIZE = 40;
constexpr int ICON_GAP = 10;
constexpr int ICON_TOP = ScreenBase::HEADER_HEIGHT + ICON_GAP;

// The manager can be null, so it is tested before it is asked. The question is put twice: when the
// icon is added and again when it is pressed.
bool sharingIsActive() {
    return Globals::SocialShareMgr && Globals::SocialShareMgr->socialShareActive();
}

} // namespace

ScreenGameOver::ScreenGameOver() {
    Globals::PlayerData->checkPremiumStoreItemUnlocks();
}

const DefStoryDifficulty& ScreenGameOver::storyDifficulty() const {
    return Globals::GameData->getStoryDifficultyDef(Globals::CurrentGameSettings->Difficulty);
}

void ScreenGameOver::initialize() {
    ScreenWithNavigation::initialize();
    mHeader->hideBackButton();
    layOutNavButtons();
    // Children added later are drawn over earlier ones, so the shade has to come before the
    // results and the icons or it would darken them.
    addShade();
    addResults();
    addServiceIcons();
}

void ScreenGameOver::addShade() {
    // The two gradients share the space below the header. With a height of 320 and a header of 40,
    // each would be 140 high, at y 40 and y 180.
    const double halfHeight = (ownHeight() - HEADER_HEIGHT) * 0.5;
    double y = HEADER_HEIGHT;
    for (const char* name : {"black_gradient_overlay_top", "black_gradient_overlay_bottom"}) {
        const Ref<Image> shade = add<Image>(battlePicture(name));
        shade->setSize(ownWidth(), halfHeight);
        shade->setY(y);
        y += halfHeight;
    }
}

void ScreenGameOver::addResults() {
    const Ref<CmpGameOverResults> results = add<CmpGameOverResults>(this);
    // Scaled before it is placed, because the centring reads the window's width and height.
    results->setScale(LayoutConstants::DESKTOP_SCALE);
    results->setPosition(centeredIn(ownWidth(), results->width()),
                         HEADER_HEIGHT + centeredIn(ownHeight() - HEADER_HEIGHT, results->height()));
}

void ScreenGameOver::addServiceIcons() {
    // Without a best word there is no picture to share or export, so both of those buttons are
    // left out.
    const bool hasBestWord = Globals::GameSceneInstance->BestWordInfo->NumLetters > 0;
    if (hasBestWord && sharingIsActive())
        mShareIcon = addServiceIcon("main_button_icon_results_tweet", &ScreenGameOver::shareClickedCB,
                                    ownWidth() - ICON_GAP - ICON_SIZE);
    if (hasBestWord && Constants::IS_DESKTOP)
        add<CmpExportBestWordImageButton>()->setPosition(ICON_GAP, ICON_TOP);

    const GameCenterManagerBase& service = *Globals::GameCenterMgr;
    if (service.showLeaderboardButton())
        addServiceIcon(service.leaderboardsIconName(), &ScreenGameOver::leaderboardClickedCB, ICON_GAP);
    // 2 * 10 + 40 puts this icon at x 60, one icon and one gap to the right of the leaderboard's x
    // 10. It keeps that place when there is no leaderboard icon.
    if (service.showAchievementButton())
        addServiceIcon("main_button_icon_google_achievements", &ScreenGameOver::achievementsClickedCB,
                       2 * ICON_GAP + ICON_SIZE);
}

CmpMenuButton* ScreenGameOver::addServiceIcon(std::string_view picture, void (ScreenGameOver::*action)(), double x) {
    const auto icon =
        add<CmpMainButtonWithIcon>(picture, CmpMenuButton::ClickCallback{this, action}, ICON_SIZE, ICON_SIZE);
    icon->setPosition(x, ICON_TOP);
    // The list keeps a reference to the icon, and setServiceIconsLive() reaches icons only through
    // this list.
    return mServiceIcons.emplace_back(icon);
}

// Does not touch the button that exports the best word, which is not in the list. Each call with
// false needs a later one with true, or the icons stay dead.
void ScreenGameOver::setServiceIconsLive(bool live) {
    for (CmpMenuButton* icon : mServiceIcons) {
        if (live)
            icon->addClickHandler();
        else
            icon->removeClickHandler();
    }
}

bool ScreenGameOver::showUpgradesStoreTutorial() {
    return showStoreTutorial(MortlinTutorialType::STORE_BUTTON);
}

bool ScreenGameOver::showTwitterTutorial() {
    // The share icon exists only if addServiceIcons() added it. Without it the result is false and
    // no tutorial is asked for.
    return mShareIcon && ModalDialogManager::getInstance().showMortlinTutorial(
                             MortlinTutorialType::RESULTS_TWITTER_BUTTON, mShareIcon, CalloutSide::Left);
}

void ScreenGameOver::shareClickedCB() {
    // Returns before the icons are switched off, since no closing callback would come to switch
    // them on again.
    if (!sharingIsActive())
        return;
    setServiceIconsLive(false);
    ModalDialogManager::getInstance().showDialog(make<DialogWaitingForSomething>(Localize("twitter_pic_waiting")),
                                                 true);
    Globals::SocialShareMgr->showTweetWithImage(CreateTwitterPic::getTweetMessage(), CreateTwitterPic::createPic(),
                                                {this, &ScreenGameOver::shareClosedCB});
}

void ScreenGameOver::shareClosedCB() {
    // Names no dialog: it closes the waiting dialog that shareClickedCB() put up.
    ModalDialogManager::getInstance().closeDialog();
    setServiceIconsLive(true);
}

void ScreenGameOver::leaderboardClickedCB() {
    using Type = GameCenterLeaderboardType;
    const GameModeType mode = Globals::CurrentGameSettings->GameMode;
    // Story battles have a leaderboard for each difficulty. Arena has one of its own, and any
    // other mode falls through to the endless one.
    const std::string category =
        mode == GameModeType::STORY
            ? storyDifficulty().gameCenterLeaderboardNameHighScore()
            : Type::getLeaderboardTypeName(mode == GameModeType::ARENA ? Type::ARENA_HIGH_SCORE
                                                                       : Type::ENDLESS_HIGH_SCORE);
    setServiceIconsLive(false);
    Globals::GameCenterMgr->showLeaderboardForCategory(category, {this, &ScreenGameOver::serviceViewClosedCB});
}

void ScreenGameOver::achievementsClickedCB() {
    setServiceIconsLive(false);
    Globals::GameCenterMgr->showAchievements({this, &ScreenGameOver::serviceViewClosedCB});
}

} // namespace runevale
