#pragma once

#include "game/ui/popups/PopupClickToContinueBase.h"

namespace runevale {

class CmpAwardXpBook;
struct DataBonusBook;

/// Shows the equipped books gaining the battle's experience, and grants it when they have finished.
class PopupAwardBookXp : public PopupClickToContinueBase {
public:
    static constexpr double TOTAL_ANIMATION_DURATION_SECONDS = 1;
    static constexpr int GAP = 5;

    explicit PopupAwardBookXp(std::shared_ptr<PopupDataBase> popupData);

protected:
    void initialize() override;

private:
    void addPanels(const std::vector<DataBonusBook*>& books, int xpPerBook, double top);
    void animationsFinishedCB();

    double mBookXpEarned;
    std::vector<Ref<CmpAwardXpBook>> mPanels;
};

} // namespace runevale
