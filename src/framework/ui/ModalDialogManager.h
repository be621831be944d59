#pragma once

#include "engine/controls/Callout.h"
#include "framework/ui/ModalLayer.h"

namespace runevale {

class CmpMortlinTutorial;
enum class MortlinTutorialType : int;

/// Shows one modal dialog at a time on the dialogs layer, and the hero's tutorials.
class ModalDialogManager : public Owner {
public:
    static constexpr double DEFAULT_OVERLAY_ALPHA = ModalLayer::DEFAULT_OVERLAY_ALPHA;

    static ModalDialogManager& getInstance();
    void init(Sprite* renderLayer);

    /// Takes the dialog over. Asking while another shows is an error.
    void showDialog(DisplayObject* dialog, bool showDarknessOverlay = false,
                    PopupTweenType tweenType = PopupTweenType::NONE,
                    double darknessOverlayAlpha = DEFAULT_OVERLAY_ALPHA, double yOffset = 0);
    /// In the background the close is held back; with `appJustActivated` only such a close is carried out.
    void closeDialog(bool appJustActivated = false);
    /// Runs `show` once no dialog is up: for news that can come at any moment, such as the answer of a file dialog.
    void whenFree(Callback<> show);
    /// True for a tutorial as well.
    bool dialogIsShowing() const { return mDialogComponent || mMortlinTutorial; }
    DisplayObject* dialog() const { return mDialogComponent; }
    CmpMortlinTutorial* tutorial() const { return mMortlinTutorial; }
    /// What the hint shown points at, while both exist.
    DisplayObject* tutorialTarget() const;
    /// Where on the stage the hint shown lies: its frame, the body of the hero who stands out of it, and its arrow.
    std::vector<Rect> tutorialAreas() const;

    /// Points a tutorial at `origin`. Refuses in expert mode, when the slot has seen it, and while a dialog or another
    /// tutorial shows. The tutorial still counts as showing while `onCloseCB` runs.
    bool showMortlinTutorial(MortlinTutorialType type, DisplayObject* origin, CalloutSide direction = CalloutSide::Any,
                             Callback<> onCloseCB = {});

    /// Clears the layer without telling anyone, for when play has ended.
    void abandonAll();

protected:
    ModalDialogManager() = default;

private:
    bool mayShowTutorial(MortlinTutorialType type) const;
    void close();
    void closeMortlinTutorial();
    /// A dialog and a tutorial share the layer and its overlay, and either may outlast the other.
    void updateLayer();

    ModalLayer mLayer;
    Ref<DisplayObject> mDialogComponent;
    bool mWaitingForActivateBeforeClosingDialog = false;
    Ref<Callout> mMortlinTutorialCallout;
    Ref<CmpMortlinTutorial> mMortlinTutorial;
    Callback<> mMortlinTutorialClosedCB;
};

} // namespace runevale
