#pragma once

#include "framework/ui/ModalLayer.h"
#include "framework/ui/popups/PopupDataBase.h"

#include <deque>
#include <functional>
#include <string>

namespace runevale {

class PopupBase;
class PopupShowTextInfo;

/// Shows popups one at a time on the popups layer, either at once or from a queue.
class PopupManager : public Owner {
public:
    static constexpr double DEFAULT_OVERLAY_ALPHA = ModalLayer::DEFAULT_OVERLAY_ALPHA;

    static PopupManager& getInstance();
    void init(Sprite* renderLayer);

    /// Queues a popup, to be built from its options when its turn comes: `enqueue<PopupReward>(data, true)`.
    template <class Popup, class Data>
    void enqueue(std::shared_ptr<Data> popupData, bool showDarknessOverlay = false,
                 double darknessOverlayAlpha = DEFAULT_OVERLAY_ALPHA, bool addToFront = false,
                 bool ignoreDesktopScale = false) {
        popupData->ShowDarknessOverlay = showDarknessOverlay;
        popupData->DarknessOverlayAlpha = darknessOverlayAlpha;
        popupData->IgnoreDesktopScale = ignoreDesktopScale;
        mQueue.insert(addToFront ? mQueue.begin() : mQueue.end(),
                      [popupData]() -> Ref<PopupBase> { return make<Popup>(popupData); });
    }
    int queueLength() const { return static_cast<int>(mQueue.size()); }
    /// Called once, when `show` next finds the queue empty.
    void setOnQueueEmptiedCB(Callback<> callback) { mOnQueueEmptiedCB = std::move(callback); }
    /// Shows the first queued popup in place of any active one.
    void show();

    /// Shows a popup in place of any active one. `spriteToHide` is hidden once the popup has come in; showing it again
    /// is the caller's business.
    void showPopup(PopupBase* popup, bool showDarknessOverlay = false,
                   double darknessOverlayAlpha = DEFAULT_OVERLAY_ALPHA, DisplayObject* spriteToHide = nullptr,
                   double yOffset = 0, bool ignoreDesktopScale = false);
    /// Takes the active popup away and shows the next queued one.
    void dismissPopup();
    bool isActivePopup() const { return mActivePopup != nullptr; }
    PopupBase* activePopup() const { return mActivePopup; }

    /// Ends play with a message that nothing dismisses and only another such message replaces.
    void showFatalMessage(const std::string& message, bool quitButtonOnDesktop = true);
    /// Whatever runs by itself, as a battle does, must stand still from then on.
    bool isShowingFatalMessage() const { return !mFatalMessage.empty(); }

    /// Covers the popups with an invisible sheet that catches touches while the layer is visible.
    void showClickShield(bool dismissOnClick, Callback<> clickCallback = {});
    void hideClickShield();

protected:
    PopupManager() = default;

private:
    void present(PopupBase& popup, bool showDarknessOverlay, const ModalLayer::Entry& entry);
    void presentFatalMessage();
    void slideOut(PopupBase& popup);
    void remove(PopupBase& popup);
    void clickShieldTouchCB(TouchEvent& event);

    ModalLayer mLayer;
    Ref<PopupBase> mActivePopup;
    std::deque<std::function<Ref<PopupBase>()>> mQueue;
    Callback<> mOnQueueEmptiedCB;
    std::string mFatalMessage;
    bool mFatalMessageHasQuitButton = false;
    WeakRef<PopupShowTextInfo> mFatalPopup;
    Ref<Quad> mClickShield;
    Callback<> mClickShieldClickCallback;
    bool mClickShieldDismissOnClick = false;
};

} // namespace runevale
