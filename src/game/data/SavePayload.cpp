/*
 * Turns a profile into bytes and back, as an account record followed by the slots. Decoding reads
 * the account first, since its version decides whether the slots can be read at all. It then
 * repairs settings and quest links, while structural faults throw an Error. The export form wraps
 * the same bytes behind a SHA-256 digest, which is compared before the payload is decoded.
 */
#include "game/data/SavePayload.h"

#include "Constants.h"
#include "Utils.h"
#include "engine/data/AmfReader.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/FieldTable.h"
#include "engine/data/Sha256.h"
#include "framework/ResolutionType.h"

#include <algorithm>
#include <cmath>

namespace runevale {
namespace {

constexpr const char* NAME = "The saved profile";

void require(bool condition, const char* fault) {
    if (!condition)
        throw Error(fault);
}

/// A setting out of range is not worth a profile, but must not reach the window or the mixer either.
void mendSettings(DataAccount& account) {
    const DataAccount defaults;
    const auto mendVolume = [](double& volume, double fallback) {
        // NaN needs its own test because clamp would hand it back unchanged. Other values move to
        // the nearest end: 1.7 becomes 1.0 and -0.2 becomes 0.0.
        volume = std::isnan(volume) ? fallback : std::clamp(volume, 0.0, 1.0);
    };
    mendVolume(account.MusicVolume, defaults.MusicVolume);
    mendVolume(account.SoundVolume, defaults.SoundVolume);
    account.ResolutionMode = std::clamp(account.ResolutionMode, 0, static_cast<int>(ResolutionType::FULLSCREEN));
    account.WindowedResolutionMode =
        std::clamp(account.WindowedResolutionMode, 0, static_cast<int>(ResolutionType::WINDOWED_LARGE));
}

DataAccount readAccount(const AmfValue& value) {
    require(value.object(), "no account data object found");
    // Every setting is a plain value today; one that a later release has made a container keeps its default.
    AmfObject settings = *value.object();
    std::erase_if(settings.members, [](const auto& member) { return member.second.identity() != nullptr; });
    DataAccount account = fromAmf<DataAccount>(settings, NAME);
    mendSettings(account);
    return account;
}

/// A writer may have stored an active quest as a copy of its table entry instead of a reference to it.
void relink(QuestList& active, const QuestTable& table) {
    // Afterwards the list and the table share one quest object, so progress made through either is
    // seen in both. Null entries and quests missing from the table are left alone for the audit to
    // judge.
    for (auto& quest : active)
        if (quest && table.contains(quest->QuestDefId))
            quest = table.at(quest->QuestDefId);
}

GameSaves readSlots(const AmfValue& value) {
    require(!value.isNull(), "no game saves found");
    // A value that is not an array is the older layout with one slot, which becomes a list of one.
    GameSaves slots =
        value.array() ? fromAmf<GameSaves>(value, NAME) : GameSaves{fromAmf<std::shared_ptr<GameSave>>(value, NAME)};
    require(!value.array() || std::ssize(slots) == Constants::NUM_SAVE_SLOTS, "the game saves are not three slots");

    for (const auto& slot : slots) {
        // Besides a null slot, this rejects the same slot object stored twice, where play in one
        // would change the other.
        require(slot && std::ranges::count(slots, slot) == 1, "a slot is missing");
        // Older versions counted fewer statistics.
        slot->StatsData.Data.resize(NUM_STATS);
        relink(slot->ActiveEndlessQuests, slot->EndlessQuestData);
        for (auto& [id, difficulty] : slot->StoryDifficultyData)
            relink(difficulty.ActiveQuests, difficulty.QuestData);
    }
    return slots;
}

} // namespace

SavePayload SavePayload::decode(ByteView bytes) {
    AmfReader reader(bytes, NAME);
    SavePayload payload{readAccount(reader.read()), {}};
    // Returns before the second value is read, so a newer version gives an account with no slots
    // and no complaint about their form.
    if (payload.isNewerVersion())
        return payload;
    payload.Slots = readSlots(reader.read());
    require(reader.atEnd(), "something follows the slots");
    return payload;
}

// The order is part of the format: decode reads the account first and the slots second.
Bytes SavePayload::encode() const {
    Bytes bytes = writeAmf(toAmf(Account));
    appendAmf(bytes, toAmf(Slots));
    return bytes;
}

SavePayload SavePayload::decodeExport(ByteView file) {
    AmfReader reader(file, "The export file");
    const AmfValue digest = reader.read();
    const AmfValue payload = reader.read();
    require(digest.bytes() && payload.bytes(), "not an export file");
    // Hashes the payload bytes as stored, before any decoding. A digest of another length fails
    // too.
    require(std::ranges::equal(*digest.bytes(), sha256(*payload.bytes())), "the digest does not match");
    Utils::logInfo("Hashes in import data match, proceeding with import");
    return decode(*payload.bytes());
}

Bytes SavePayload::encodeExport() const {
    const Bytes payload = encode();
    const auto digest = sha256(payload);
    // The digest is copied into Bytes so that it is written as a byte array, the kind of value
    // decodeExport asks for.
    Bytes file = writeAmf(Bytes(digest.begin(), digest.end()));
    appendAmf(file, payload);
    return file;
}

bool SavePayload::isNewerVersion() const {
    return Account.SaveFileVersion > Constants::GAME_SAVE_VERSION;
}

} // namespace runevale
