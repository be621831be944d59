/*
 * Checks a decoded profile against the game data and describes the first broken rule in words such
 * as "bad upgrade level". Each check throws an Error on a mismatch, and findSaveFault turns that
 * exception into its return value. Within a slot the ids are checked first, because later checks
 * use them to reach definitions. The game data must be loaded beforehand, and the payload is only
 * read.
 */
#include "game/data/SaveAudit.h"

#include "Constants.h"
#include "Globals.h"
#include "engine/data/Error.h"
#include "framework/DefDataManager.h"
#include "game/data/SavePayload.h"
#include "game/data/updates/GameSaveUpdates.h"

#include <fmt/format.h>

#include <algorithm>

namespace runevale {
namespace {

// From these versions on, no migration replaces the equipped premium items or the key bindings.
constexpr int VERSION_WITH_CHARACTERS = 4;
// The migration steps to versions 7 and 9 both reset the bindings. A version 8 profile will
// therefore lose its stored list anyway, while a version 9 profile keeps it and must have the
// right count.
constexpr int VERSION_WITH_KEY_BINDINGS = 9;

const DefDataManager& data() {
    return *Globals::GameData;
}

// Only Error is caught by findSaveFault. Checks therefore test contains() before calling at(),
// whose out_of_range would escape it.
void require(bool condition, std::string_view what) {
    if (!condition)
        throw Error(fmt::format("bad {}", what));
}

// Both ends belong to the range, so a level equal to its maximum passes.
bool within(int value, int min, int max) {
    return value >= min && value <= max;
}

/// Every state must stand under its own id, and that id must have a record.
template <class State, class Def>
void auditIds(const std::map<int, State>& states, int State::*ownId, const DefTable<Def>& defs, std::string_view kind) {
    // A state stored under key 7 fails when its own id says 8, and also when both say 7 but the
    // game data has no record 7.
    for (const auto& [id, state] : states)
        if (state.*ownId != id || !defs.contains(id))
            throw Error(fmt::format("bad {} id {}", kind, id));
}

// The four kinds of enemy share one state type but have separate definition tables, so each map is
// matched with its own.
void auditRecordIds(const GameSave& slot) {
    auditIds(slot.AchievementData, &DataAchievement::AchievementDefId, data().getAchievementDefs(), "achievement");
    auditIds(slot.EnemyData, &DataEnemy::EnemyDefId, data().getEnemyDefs(), "enemy");
    auditIds(slot.MinibossData, &DataEnemy::EnemyDefId, data().getMinibossDefs(), "miniboss");
    auditIds(slot.BossData, &DataEnemy::EnemyDefId, data().getBossDefs(), "boss");
    auditIds(slot.ChallengeEnemyData, &DataEnemy::EnemyDefId, data().getChallengeEnemyDefs(), "challenge enemy");
    auditIds(slot.SpellData, &DataSpell::SpellDefId, data().getSpellDefs(), "spell");
    auditIds(slot.UpgradeData, &DataUpgrade::UpgradeDefId, data().getUpgradeDefs(), "upgrade");
    auditIds(slot.BonusBookData, &DataBonusBook::BonusBookDefId, data().getBonusBookDefs(), "book");
    auditIds(slot.SpecialData, &DataSpecial::SpecialDefId, data().getSpecialDefs(), "special item");
    auditIds(slot.ConsumableData, &DataConsumable::ConsumableDefId, data().getConsumableDefs(), "potion");
    auditIds(slot.PremiumItemData, &DataPremiumItem::PremiumItemDefId, data().getPremiumItemDefs(), "premium item");
    auditIds(slot.StoryDifficultyData, &DataStoryDifficulty::StoryDifficultyDefId, data().getStoryDifficultyDefs(),
             "difficulty");
}

template <class Def>
void auditQuests(const QuestTable& table, const QuestList& active, QuestType type, const DefTable<Def>& defs) {
    for (const auto& [id, quest] : table)
        require(quest->QuestDefId == id && quest->QuestType == type && defs.contains(id), "quest");

    // Counts places rather than quests, so empty entries also use up the limit.
    require(std::ssize(active) <= Constants::MAX_ACTIVE_QUESTS, "number of active quests");
    // A null entry is an empty place and passes. The duplicate test compares pointers; it also
    // finds copies of one quest, because decoding has already pointed active entries at their
    // table entry.
    for (const auto& quest : active)
        require(!quest ||
                    (quest->IsActive && table.contains(quest->QuestDefId) && std::ranges::count(active, quest) == 1),
                "active quest");
}

void auditProgress(const GameSave& slot) {
    // The migrations fetch difficulty 1 with at(), so a slot without it could not be updated.
    require(slot.StoryDifficultyData.contains(1) && slot.StoryDifficultyData.at(1).IsUnlocked, "first difficulty");
    auditQuests(slot.EndlessQuestData, slot.ActiveEndlessQuests, QuestType::ENDLESS, data().getEndlessQuestDefs());
    for (const auto& [id, difficulty] : slot.StoryDifficultyData) {
        auditQuests(difficulty.QuestData, difficulty.ActiveQuests, QuestType::STORY, data().getStoryQuestDefs());
        auditIds(difficulty.StageData, &DataStage::StageDefId, data().getStageDefs(), "stage");
    }
}

// Relies on auditRecordIds having run, since the upgrade and weapon limits are read from the
// definitions of the stored ids.
void auditLevels(const GameSave& slot) {
    for (const auto& [id, state] : slot.UpgradeData) {
        const DefUpgrade& upgrade = state.upgradeDef();
        // The mode of the slot picks the limit: if an upgrade had 3 levels normally and 5 in
        // expert mode, a stored 4 would pass in an expert slot only.
        require(within(state.NumPurchased, 0, slot.ExpertMode ? upgrade.NumAvailableExpert : upgrade.NumAvailable),
                "upgrade level");
    }
    for (const auto& [id, book] : slot.BonusBookData)
        require(within(book.Level, DataBonusBook::NOT_OWNED, Constants::MAX_BONUS_BOOK_LEVEL) && book.Xp >= 0,
                "book level");
    for (const auto& [id, item] : slot.PremiumItemData)
        require(within(item.CurrentLevel, 0, item.premiumItemDef().MaxLevel), "weapon level");
}

void auditEquipment(const GameSave& slot) {
    // Must come before the next check, which reads element 0 without looking at the size.
    require(slot.EquippedSpells.size() == 1, "number of spell slots");
    require(slot.EquippedSpells[0] == GameSave::EMPTY_SLOT || slot.SpellData.contains(slot.EquippedSpells[0]),
            "equipped spell");

    // The list always has the full number of places, even when fewer are unlocked; locked and
    // unused ones count alike.
    require(std::ssize(slot.EquippedBonusBooks) == Constants::MAX_BONUS_BOOK_SLOTS &&
                within(slot.NumUnlockedBonusBookSlots, 1, Constants::MAX_BONUS_BOOK_SLOTS),
            "number of book slots");
    // Having a state is not enough, because books the player has not bought have one too. The book
    // must also be owned.
    for (const int id : slot.EquippedBonusBooks)
        require(id == GameSave::EMPTY_SLOT || (slot.BonusBookData.contains(id) && slot.BonusBookData.at(id).owned()),
                "equipped book");
}

// An equipped item is stored by its number within its type, not by its definition id, so the
// definitions are searched for a matching pair. An equipped character 1 needs a definition of the
// character type whose IdForType is 1.
void auditEquippedPremiumItems(const DataEquippedPremiumItems& equipped) {
    const auto audit = [](std::string_view type, int idForType) {
        const auto isEquipped = [&](const auto& entry) {
            return entry.second.PremiumItemType == type && entry.second.IdForType == idForType;
        };
        require(std::ranges::any_of(data().getPremiumItemDefs(), isEquipped), fmt::format("equipped {}", type));
    };
    audit(PremiumItemTypeName::CHARACTER, equipped.EquippedCharacter);
    audit(PremiumItemTypeName::CHAR_WEAPON, equipped.EquippedCharacterWeapon);
    audit(PremiumItemTypeName::GAME_TILESET, equipped.EquippedGameTiles);
    audit(PremiumItemTypeName::MUSIC_TRACK, equipped.EquippedMusicTrack);
}

// The ids go first, as the level checks depend on them. The version is the stored one, before
// migration, and decides whether the last two checks apply.
void auditSlot(const GameSave& slot, int version) {
    auditRecordIds(slot);
    auditProgress(slot);
    auditLevels(slot);
    auditEquipment(slot);
    if (version >= VERSION_WITH_CHARACTERS)
        auditEquippedPremiumItems(slot.EquippedPremiumItems);
    if (version >= VERSION_WITH_KEY_BINDINGS)
        require(std::ssize(slot.KeyBindings) == NUM_BINDINGS, "number of key bindings");
}

} // namespace

std::optional<std::string> findSaveFault(const SavePayload& payload) {
    try {
        require(payload.Account.SaveFileVersion >= GameSaveUpdates::OLDEST_VERSION, "version");
        for (int index = 0; index < std::ssize(payload.Slots); ++index) {
            // A slot's stored number must equal its position, because the migration activates
            // slots by that number. A profile with no slots skips the loop and passes.
            require(payload.Slots[index]->SaveSlotIndex == index, "slot number");
            auditSlot(*payload.Slots[index], payload.Account.SaveFileVersion);
        }
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

} // namespace runevale
