#pragma once

#include "Common.h"
#include "engine/controls/PictureButton.h"

namespace runevale {

/// The button beside a valid word that shows what it means. The battle is paused while it does.
class CmpWordDefinitionButton : public PictureButton {
public:
    CmpWordDefinitionButton();

    void openDefinition();
    bool definitionIsOpen() const { return mCurCallout != nullptr; }
    void closeDefinition();
    /// Closes it without resuming the battle.
    void discardDefinition();

protected:
    void onDispose() override { discardDefinition(); }

private:
    void triggeredCB();
    void calloutClosedCB();

    WeakRef<Callout> mCurCallout;
};

} // namespace runevale
