#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefConsumable;

/// The button that drinks one kind of potion, with the number carried in its corner.
class CmpBattleButtonConsumable : public Control {
public:
    explicit CmpBattleButtonConsumable(int consumableDefId);

    /// Enables it when the controls are on, a potion is carried and it would do something.
    void updateStatus(bool controlsEnabled);
    void useConsumable();
    /// Leaves the enabled state as it is.
    void updateQuantity();
    /// The button and its icon show the control's state.
    void setEnabled(bool enabled) override;

private:
    bool wouldAct() const;

    const DefConsumable& mConsumableDef;
    Ref<Button> mButton;
    Ref<Image> mIcon;
    Ref<Image> mQuantityImage;
};

} // namespace runevale
