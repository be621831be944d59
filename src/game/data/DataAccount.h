#pragma once

#include "Common.h"

namespace runevale {

/// The settings and unlocks that hold for the whole device. The field defaults are what a stored
/// record that lacks the field reads as; `init` gives the values of a new account.
struct DataAccount {
    int SaveFileVersion = 0;
    bool MusicOn = false;
    bool SoundOn = false;
    double MusicVolume = 0.5;
    double SoundVolume = 0.5;
    bool PremiumStoreUnlocked = false;
    bool ExpertModeUnlocked = false;
    int ResolutionMode = 0;
    int WindowedResolutionMode = 1;
    bool AllowAnalytics = true;

    static const FieldTable<DataAccount>& fields();

    void init(int saveFileVersion, bool musicOn, bool soundOn);
};

} // namespace runevale
