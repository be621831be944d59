#pragma once

#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// Tells the player that no video is ready to be watched for gems.
class DialogNoVideosAvailable : public DialogBase {
protected:
    void initialize() override;
};

} // namespace runevale
