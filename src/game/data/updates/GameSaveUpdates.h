#pragma once

#include "game/data/DataAccount.h"
#include "game/data/GameSave.h"

namespace runevale {

/// Brings a profile written by an older release up to date, one format version at a time.
class GameSaveUpdates {
public:
    static constexpr int OLDEST_VERSION = 1;

    /// The account and the slots must be those of `Globals::PlayerData`. It does not save.
    static void Update(DataAccount& accountData, const GameSaves& gameSaves, int updateToVersionNumber);
};

} // namespace runevale
