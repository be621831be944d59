/*
 * Shows one panel per equipped book and plays the gain of experience before it is granted.
 * `initialize` builds the window and, if a book can learn, locks the click shield and schedules
 * the sound and `animationsFinishedCB`. That callback grants the experience, offers the tutorials
 * and unlocks the shield. The amount is read once, at construction, so what is shown and what is
 * granted come from the same value.
 */
#include "game/ui/popups/PopupAwardBookXp.h"

#include "Globals.h"
#include "Localize.h"
#include "PlaySound.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/data/GameSave.h"
#include "game/defs/DefBonusBook.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/CmpAwardXpBook.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

#include <algorithm>
#include <cmath>

namespace runevale {

namespace {

constexpr int HEIGHT = 228;
constexpr int SINGLE_BOOK_WIDTH = 200;
constexpr int MARGIN = 20;
constexpr int PANEL_STEP = CmpAwardXpBook::COMPONENT_WIDTH + PopupAwardBookXp::GAP;

} // namespace

PopupAwardBookXp::PopupAwardBookXp(std::shared_ptr<PopupDataBase> popupData)
    : PopupClickToContinueBase(std::move(popupData)), mBookXpEarned(Globals::GameSceneInstance->bookXpEarned()) {
    addEventListener(CLICK_SHIELD_TOUCHED, {this, &PopupAwardBookXp::dismiss});
}

void PopupAwardBookXp::initialize() {
    const std::vector<DataBonusBook*> books = Globals::PlayerData->equippedBooks();
    const bool anyBookLearns = Globals::PlayerData->anyEquippedBookCanLearn();
    // Rounded up for display alone: 2.3 earned is shown as 3, while `awardBookXp` later gets the
    // unrounded 2.3.
    const int xpPerBook = anyBookLearns ? toInt(std::ceil(mBookXpEarned)) : 0;

    const int numBooks = static_cast<int>(books.size());
    // A row of several panels sets the width; none or one gets the fixed width.
    const int width = numBooks > 1 ? PANEL_STEP * numBooks + 2 * MARGIN : SINGLE_BOOK_WIDTH;
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame1(width, HEIGHT));
    const Ref<Image> picture = addDecoration(*this, battlePicture("books_image"));
    centerAcross(*picture, *this, MARGIN);
    const Ref<Label> amount = addLabel(*this, Localize("award_book_xp_amount", {{"[xp]", xpPerBook}}));
    centerAcross(*amount, *this, picture->bounds().bottom());
    addPanels(books, xpPerBook, amount->bounds().bottom() + GAP);

    // The base class adds its shield here, after the content, so that the shield lies above it and
    // catches the touches.
    PopupClickToContinueBase::initialize();
    // With nothing to gain, the shield stays active and the popup can be closed at once.
    if (!anyBookLearns)
        return;
    // Until the animation ends, neither touch nor key may close the popup, as the experience is
    // granted only afterwards.
    showClickShield(false);
    juggler().delayCall({this, [] { playSound("book_reward_xp"); }}, INITIAL_DELAY_FOR_TWEENS_SECONDS);
    juggler().delayCall({this, &PopupAwardBookXp::animationsFinishedCB},
                        INITIAL_DELAY_FOR_TWEENS_SECONDS + TOTAL_ANIMATION_DURATION_SECONDS);
}

void PopupAwardBookXp::addPanels(const std::vector<DataBonusBook*>& books, int xpPerBook, double top) {
    // Every step carries a gap, but the last panel needs none after it. Adding one `GAP` back
    // centres the visible row.
    int x = toInt((ownWidth() + GAP - PANEL_STEP * static_cast<int>(books.size())) / 2);
    for (const DataBonusBook* book : books) {
        // A sold-out book still gets its panel, with a gain of 0.
        mPanels.push_back(add<CmpAwardXpBook>(book->bonusBookDef(), book->soldOut() ? 0 : xpPerBook,
                                              TOTAL_ANIMATION_DURATION_SECONDS));
        mPanels.back()->setPosition(x, top);
        x += PANEL_STEP;
    }
}

void PopupAwardBookXp::animationsFinishedCB() {
    for (CmpAwardXpBook* panel : mPanels)
        panel->finishAnimation();
    Globals::PlayerData->awardBookXp(mBookXpEarned);
    // The scene is checked again here, a delay after the constructor used it. Clearing the flag
    // follows the award, so the debt ends once it is paid.
    if (Globals::GameSceneInstance)
        Globals::GameSceneInstance->setBookXpOwed(false);

    ModalDialogManager& dialogs = ModalDialogManager::getInstance();
    dialogs.showMortlinTutorial(MortlinTutorialType::BOOK_XP_REWARD, mPanels.front());
    // Only the first book that gained a level gets the tutorial, even if several did.
    const auto leveledUp = std::ranges::find_if(mPanels, &CmpAwardXpBook::bookLeveledUp);
    if (leveledUp != mPanels.end())
        dialogs.showMortlinTutorial(MortlinTutorialType::BOOKS_LEVEL_UP, *leveledUp);
    showClickShield(true);
}

} // namespace runevale
