#pragma once

#include "framework/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDataScoreBreakdown.h"

namespace runevale {

class StatsGroup;

/// The score of the battle just played, with a row for each statistic that earned points.
class PopupScoreBreakdown : public PopupBase {
public:
    static constexpr int SIDE_GAP = 25;
    static constexpr int VERTICAL_GAP_BEFORE_HEADINGS = 10;

    explicit PopupScoreBreakdown(std::shared_ptr<PopupDataScoreBreakdown> popupData)
        : PopupBase(std::move(popupData)) {}

protected:
    void initialize() override;
    void onDispose() override;
    Button* closeButton() const override { return mCloseButton.get(); }

private:
    /// Returns the height that they take.
    double addRows(const StatsGroup& group);
    void closeClickedCB(Event& event);

    Ref<FocusManager> mFocusManager;
    Ref<Button> mCloseButton;
};

} // namespace runevale
