#pragma once

#include "game/ui/widgets/CmpRadioColumn.h"

namespace runevale {

/// A heading over one radio button for each window mode that the monitor can show. A choice applies at once, and the
/// selection follows a change made elsewhere.
class CmpResolutionChoice : public CmpRadioColumn {
public:
    CmpResolutionChoice();

private:
    void disableModesTooLarge();
    void showMode(int mode);
    void fullscreenCB();
    void windowedCB();
};

} // namespace runevale
