/*
 * Pairs a question mark button with the help it stands for, so that one callback can serve many
 * icons: setData() gives place and topic, and a pressed icon passes itself along.
 */
#pragma once

#include "Common.h"
#include "engine/controls/PictureButton.h"
#include "game/ui/battle/HelpCategory.h"

namespace runevale {

/// One question mark of the help overlay.
class CmpHelpIcon : public PictureButton {
public:
    static constexpr const char* PICTURE = "help_item_icon";

    explicit CmpHelpIcon(Callback<void(CmpHelpIcon&)> onPressCB);

    void setData(double x, double y, HelpCategory category, int helpId = NO_HELP_ID);
    HelpCategory category() const { return mCategory; }
    int helpId() const { return mHelpId; }

private:
    void triggeredCB();

    Callback<void(CmpHelpIcon&)> mOnPressCB;
    HelpCategory mCategory{};
    int mHelpId = NO_HELP_ID;
};

} // namespace runevale
