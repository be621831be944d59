/*
 * Shows modal dialogs and the hero's tutorials on one shared layer. A dialog comes in through
 * showDialog and goes through closeDialog, which puts the close off while the engine is stopped. A
 * tutorial has to pass mayShowTutorial and goes through closeMortlinTutorial. When either goes,
 * updateLayer works out the layer's visibility and overlay from what still shows. Only dialogs are
 * reported to the battle scene.
 */
#include "framework/ui/ModalDialogManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Shell.h"
#include "Utils.h"
#include "engine/core/RunState.h"
#include "engine/display/Juggler.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/PopupManager.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/tutorials/CmpMortlinTutorial.h"

#include <fmt/format.h>

namespace runevale {
namespace {

void showBattleLayers(bool show) {
    // Dialogs can also show outside a battle, when there is no scene to tell.
    if (Globals::GameSceneInstance)
        Globals::GameSceneInstance->showLayersWhenDisplayingDialog(show);
}

std::string typeNameOf(const DisplayObject& object) {
    return Utils::typeName(typeid(object));
}

} // namespace

ModalDialogManager& ModalDialogManager::getInstance() {
    // The constructor is protected, so a local subclass gives runState a type it can construct.
    struct Instance : ModalDialogManager {};
    return runState<Instance>();
}

void ModalDialogManager::init(Sprite* renderLayer) {
    mLayer.init(renderLayer);
}

void ModalDialogManager::showDialog(DisplayObject* dialog, bool showDarknessOverlay, PopupTweenType tweenType,
                                    double darknessOverlayAlpha, double yOffset) {
    if (PopupManager::getInstance().isShowingFatalMessage()) {
        // The dialog was handed over by the caller, so refusing it means disposing it here.
        dialog->dispose();
        return;
    }
    if (mDialogComponent)
        Utils::logError(fmt::format("ModalDialogManager trying to show new dialog of type {} but still has old dialog "
                                    "in mDialogComponent of type {}",
                                    typeNameOf(*dialog), typeNameOf(*mDialogComponent)));
    showBattleLayers(false);
    if (showDarknessOverlay)
        mLayer.showOverlay(darknessOverlayAlpha);
    mDialogComponent = dialog;
    mLayer.bringIn(*dialog, {.tweenType = tweenType, .overlayAlpha = darknessOverlayAlpha, .yOffset = yOffset});
}

void ModalDialogManager::closeDialog(bool appJustActivated) {
    if (!Constants::MAIN_CLASS->engineIsStarted()) {
        // Only noted for now; the call with appJustActivated carries it out.
        mWaitingForActivateBeforeClosingDialog = true;
        Utils::logInfo("ModalDialogManager will close the dialog once the app is active again");
    } else if (!appJustActivated) {
        close();
    } else if (std::exchange(mWaitingForActivateBeforeClosingDialog, false)) {
        // The exchange has cleared the request, so the next activation does not close a dialog
        // opened since.
        Utils::logInfo("ModalDialogManager closing a dialog after app was reactivated");
        close();
    } else {
        Utils::logInfo("ModalDialogManager - there may be a dialog showing, but if there was, it wasn't scheduled for "
                       "closing, so waiting until it's closed by the user");
    }
}

void ModalDialogManager::whenFree(Callback<> show) {
    // Looks again through the juggler until the dialog has gone. If another has taken its place by
    // then, the wait goes on. A tutorial does not hold it up.
    if (mDialogComponent)
        juggler().delayCall({this, [this, show] { whenFree(show); }}, 0);
    else
        show();
}

void ModalDialogManager::close() {
    showBattleLayers(true);
    mDialogComponent.disposeAndReset();
    updateLayer();
}

bool ModalDialogManager::showMortlinTutorial(MortlinTutorialType type, DisplayObject* origin, CalloutSide direction,
                                             Callback<> onCloseCB) {
    if (!mayShowTutorial(type))
        return false;
    // Stored only after the check, so a refused request leaves the callback of the tutorial that
    // still shows in place.
    mMortlinTutorialClosedCB = std::move(onCloseCB);
    mMortlinTutorial = make<CmpMortlinTutorial>(type, Callback<>{this, &ModalDialogManager::closeMortlinTutorial});
    CalloutOptions options{
        .side = direction, .keepsOriginClear = true, .closesOnOutsideTouch = false, .keepsTextsWhole = true};
    mMortlinTutorialCallout = Callout::show(mMortlinTutorial, origin, options);
    // updateLayer goes by mMortlinTutorial, which must be set by now.
    updateLayer();
    return true;
}

DisplayObject* ModalDialogManager::tutorialTarget() const {
    return mMortlinTutorialCallout ? mMortlinTutorialCallout->origin() : nullptr;
}

std::vector<Rect> ModalDialogManager::tutorialAreas() const {
    if (!mMortlinTutorialCallout || !mMortlinTutorialCallout->isOnStage())
        return {};
    // The hero's body is given in the tutorial's own coordinates, and the matrix brings it into
    // those of the stage, like the other areas.
    std::vector<Rect> areas{mMortlinTutorialCallout->boundsIn(nullptr),
                            mMortlinTutorial->matrixTo(nullptr).apply(mMortlinTutorial->hero().body())};
    if (const std::optional<Rect> arrow = mMortlinTutorialCallout->arrowBounds())
        areas.push_back(*arrow);
    return areas;
}

bool ModalDialogManager::mayShowTutorial(MortlinTutorialType type) const {
    // A save slot must be active before a tutorial is asked for.
    const GameSave& save = *Globals::PlayerData->ActiveGameSave;
    if (!Constants::SHOW_TUTORIALS || save.ExpertMode || save.tutorialHasBeenViewed(type) ||
        PopupManager::getInstance().isShowingFatalMessage())
        return false;
    // The refusals above are silent; only a clash with something that still shows is logged.
    if (!dialogIsShowing())
        return true;

    // At least one of the two is set here, so the dialog can be dereferenced when there is no
    // tutorial.
    const std::string obstacle = mMortlinTutorial
                                     ? "tutorial in mMortlinTutorial of type " + typeNameOf(*mMortlinTutorial)
                                     : "dialog in mDialogComponent of type " + typeNameOf(*mDialogComponent);
    Utils::logInfo(fmt::format(
        "ModalDialogManager trying to show new Mortlin tutorial of type {} but still has old {} so doing nothing",
        static_cast<int>(type), obstacle));
    return false;
}

void ModalDialogManager::closeMortlinTutorial() {
    // Disposing the content leads back here.
    const Ref<Callout> callout = std::exchange(mMortlinTutorialCallout, nullptr);
    // The nested call finds the member already null and ends here, as does a call when no tutorial
    // shows.
    if (!callout)
        return;
    // Runs while mMortlinTutorial is still set, so a tutorial asked for from inside the callback
    // is refused.
    std::exchange(mMortlinTutorialClosedCB, {})();
    callout->close();
    mMortlinTutorial = nullptr;
    updateLayer();
}

void ModalDialogManager::abandonAll() {
    // Dropped first, since closeMortlinTutorial would otherwise call it.
    mMortlinTutorialClosedCB = {};
    closeMortlinTutorial();
    mDialogComponent.disposeAndReset();
    updateLayer();
}

void ModalDialogManager::updateLayer() {
    mLayer.sprite().setVisible(dialogIsShowing());
    // While a dialog is up, the overlay that showDialog chose stays as it is, even when a tutorial
    // closes.
    if (mDialogComponent)
        return;
    // Alpha 0 also takes back the darkness left by a dialog that the tutorial has outlasted.
    if (mMortlinTutorial)
        mLayer.showOverlay(0);
    else
        mLayer.hideOverlay();
}

} // namespace runevale
