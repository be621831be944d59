#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "framework/ui/popups/PopupDataBase.h"

#include <memory>

namespace runevale {

/// The base of every popup. A popup fixes its size when it is first added, and closes itself through `PopupManager`.
class PopupBase : public Control {
public:
    /// How long a popup waits, once shown, before it animates its own content.
    static constexpr double INITIAL_DELAY_FOR_TWEENS_SECONDS = 0.4;

    explicit PopupBase(std::shared_ptr<PopupDataBase> popupData = std::make_shared<PopupDataBase>())
        : mPopupData(std::move(popupData)) {
        setSightRole(SightRole::Window);
    }

    /// The options it was built with; `Data` must be their class or a base of it.
    template <class Data = PopupDataBase>
    Data& popupData() const {
        return static_cast<Data&>(*mPopupData);
    }

    /// Escape closes the popups that have a plain way out, as a click on their close button does, and only where a
    /// click would reach it; the others ignore it.
    void escapePressed();

protected:
    /// The button that Escape presses; none where there is no plain way out.
    virtual Button* closeButton() const { return nullptr; }
    void releaseResources() override;

private:
    std::shared_ptr<PopupDataBase> mPopupData;
};

} // namespace runevale
