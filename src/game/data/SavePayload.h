#pragma once

#include "engine/data/Bytes.h"
#include "game/data/DataAccount.h"
#include "game/data/GameSave.h"

namespace runevale {

/// A whole profile as it travels through the save file and the export file.
struct SavePayload {
    DataAccount Account;
    /// Three slots; one in the layout before version 5; none for a newer version, whose slots are not ours to read.
    GameSaves Slots;

    /// Throws an Error unless the bytes hold an account record and its slots. Nothing is looked up in the game data.
    static SavePayload decode(ByteView bytes);
    Bytes encode() const;

    /// The export file is the payload behind its digest. Decoding throws an Error when the two disagree.
    static SavePayload decodeExport(ByteView file);
    Bytes encodeExport() const;

    bool isNewerVersion() const;
    bool hasSingleSlot() const { return Slots.size() == 1; }
};

} // namespace runevale
