#pragma once

#include "game/ui/widgets/CmpRadioColumn.h"

namespace runevale {

/// A heading over one radio button for each window mode that the monitor can show. A choice applies at once, and the
/// selection follows a change made elsewhere. The mode in force stays marked where its size is greyed: the window is
/// then that size shrunk to fit, as the fullscreen key or a size chosen on a larger monitor leaves it.
class CmpResolutionChoice : public CmpRadioColumn {
public:
    CmpResolutionChoice();

private:
    void disableModesTooLarge();
    void fullscreenCB();
    void windowedCB();
};

} // namespace runevale
