#pragma once

#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// Thanks the player for watching a video and shows the gems it paid.
class DialogVideoGemReward : public DialogBase {
public:
    explicit DialogVideoGemReward(int numGems) : mNumGems(numGems) {}

protected:
    void initialize() override;

private:
    int mNumGems;
};

} // namespace runevale
