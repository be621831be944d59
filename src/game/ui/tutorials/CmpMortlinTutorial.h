#pragma once

#include "game/ui/tutorials/CmpTutorialBase.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {

/// A hint from the hero, who stands beside it. `ModalDialogManager` shows it.
class CmpMortlinTutorial : public CmpTutorialBase {
public:
    static constexpr int COMPONENT_WIDTH = 300;

    CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB);

    MortlinTutorialType type() const { return static_cast<MortlinTutorialType>(tutorialId()); }

protected:
    void initialize() override;
    void onDispose() override;
};

} // namespace runevale
