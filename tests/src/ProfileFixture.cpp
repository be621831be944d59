/*
 * Supplies the profile tests with a small set of game data and a disk that fails on demand. The
 * fixture's constructor installs the disk and the globals, fills the definition tables, and then
 * has restartWithNewData() pass them through their serialised form and load a profile. Definitions
 * changed later take effect through that same call. On the disk, replace() relies on write() for
 * its limits and log and adds the rollback.
 */
#include "tests/src/ProfileFixture.h"

#include "engine/data/AmfWriter.h"
#include "engine/data/Error.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "game/GameSettings.h"

#include <system_error>

namespace runevale {
namespace {

// Stands in for the achievement service. It holds a reference, so the ids land directly in the
// fixture's list, and an achievement reported twice appears there twice.
class AchievementRecorder : public GameCenterManagerBase {
public:
    explicit AchievementRecorder(std::vector<int>& announced) : mAnnounced(announced) {}

    void reportAchievementComplete(const DefAchievement& achievement, DataAchievement&) override {
        mAnnounced.push_back(achievement.DefId);
    }

private:
    std::vector<int>& mAnnounced;
};

// Stores the id both as the key and in the record, so the two agree. The reference points into the
// table, which lets callers fill in the record in place.
template <class Def>
Def& add(DefTable<Def>& table, int id) {
    table[id].DefId = id;
    return table[id];
}

void addStory(DefDataManager& data) {
    add(data.mStoryDifficultyDefs, 1);
    for (const int id : {1, 5, 23, 36}) {
        DefStage& stage = add(data.mStageDefs, id);
        stage.StoryDifficultyDefId = 1;
        stage.TimelineString = "B2,G";
        // Stage 1 alone gets AutoUnlock and stage 5 alone a ComicId, which leaves 23 and 36 as
        // plain stages.
        stage.AutoUnlock = id == 1;
        stage.ComicId = id == 5 ? 2 : 0;
    }
    add(data.mBossDefs, 2).Difficulty = 1;
    add(data.mSpellDefs, 1);
    add(data.mCharacterDefs, 1);
}

void addShop(DefDataManager& data) {
    // Ids and tiers share one number here, so cost record 1 charges 100 and cost record 2 charges
    // 200.
    for (const int tier : {1, 2}) {
        DefUpgrade& upgrade = add(data.mUpgradeDefs, tier);
        upgrade.UpgradeTier = tier;
        upgrade.PriceTier = upgrade.PriceTierExpert = 1;
        upgrade.NumAvailable = upgrade.NumAvailableExpert = 2;
        add(data.mUpgradeCostDefs, tier).CostTier1NoIap = 100 * tier;
        add(data.mBonusBookDefs, tier).UnlockCostNoIap = 500;
    }
    int level = 0;
    // Levels are numbered from 1 in list order, so level 3 requires 60 and levels 4 and 5 both
    // require 100.
    for (const int xp : {40, 50, 60, 100, 100}) {
        DefBonusBookLevel& record = add(data.mBonusBookLevelDefs, ++level);
        record.RequiredXp = xp;
        record.UpgradeCostNoIap = 250;
    }
}

void addPremiumItems(DefDataManager& data) {
    const auto addItem = [&data](const char* type, int idForType) -> DefPremiumItem& {
        // Ids follow the order of the calls: the four defaults take 1 to 4, then the hero 5, the
        // weapon 6 and the tiles 7. The constants in ProfileFixture repeat these numbers, so a new
        // item belongs at the end.
        DefPremiumItem& item = add(data.mPremiumItemDefs, static_cast<int>(data.mPremiumItemDefs.size()) + 1);
        item.PremiumItemType = type;
        item.IdForType = idForType;
        item.IsDefault = idForType == 1;
        return item;
    };
    using Type = PremiumItemTypeName;
    for (const char* type : {Type::CHARACTER, Type::CHAR_WEAPON, Type::GAME_TILESET, Type::MUSIC_TRACK})
        addItem(type, 1);

    DefPremiumItem& hero = addItem(Type::CHARACTER, 2);
    hero.GameStatForUnlockNoIap = "UPGRADES_PURCHASED";
    hero.GameStatRequiredValueNoIap = 2;
    // The 2 is the hero's IdForType, not its premium item id, which is 5.
    addItem(Type::CHAR_WEAPON, 2).BelongsToCharacterDefId = 2;
    addItem(Type::GAME_TILESET, 2);
}

} // namespace

// A read-only file is refused before anything changes, so that attempt is not logged.
void FaultyDisk::write(const std::string& name, ByteView bytes) {
    if (readOnly.contains(name))
        throw Error("Cannot write " + name + ": " + std::generic_category().message(EACCES), EACCES);
    // With 30 bytes left, a write of 100 leaves a file of 30 bytes, sets the limit to 0 and
    // throws. The old contents are gone by then and the name is already in the log. The limit
    // counts bytes written, so overwriting or removing a file gives none back.
    const std::size_t written = std::min(bytes.size(), bytesLeft);
    files[name].assign(bytes.begin(), bytes.begin() + written);
    writes.push_back(name);
    bytesLeft -= written;
    if (written < bytes.size())
        throw Error("Cannot write " + name + ": " + std::generic_category().message(failure), failure);
}

// Puts all files back as they were if the write fails, so a file that did not exist is absent
// again. The log entry and the bytes used up are not taken back.
void FaultyDisk::replace(const std::string& name, ByteView bytes) {
    const std::map<std::string, Bytes> before = files;
    try {
        write(name, bytes);
    } catch (const Error&) {
        files = before;
        throw;
    }
}

// Refuses to overwrite an existing file, so the caller has to find a free name. A rename does not
// appear in `writes`.
void FaultyDisk::renameToNewName(const std::string& name, const std::string& newName) {
    if (exists(newName) || !exists(name))
        throw Error("Cannot rename " + name, EEXIST);
    // A rename needs no room, only the right to write.
    if (bytesLeft == 0 && (failure == EACCES || failure == EPERM || failure == EROFS))
        throw Error("Cannot rename " + name + ": " + std::generic_category().message(failure), failure);
    files[newName] = files.at(name);
    files.erase(name);
}

// An entry in `standing` wins over everything else. Next come the files directly in the disk's
// folder, then that folder and its parent. For any other path all three facts are false.
Storage::PathFacts FaultyDisk::factsOf(const std::filesystem::path& path) const {
    if (const auto stated = standing.find(path); stated != standing.end())
        return stated->second;
    const std::string name = path.filename().string();
    if (path.parent_path() == pathOf("").parent_path() && exists(name))
        return {.exists = true, .isFolder = false, .writable = !readOnly.contains(name)};
    const bool isFolder = path == pathOf("").parent_path() || path == pathOf("").parent_path().parent_path();
    return {.exists = isFolder, .isFolder = isFolder, .writable = isFolder};
}

ProfileFixture::ProfileFixture() {
    runtime().setStorage(disk);
    Constants::LOG_ANALYTICS = false;
    // finalInit() takes the treasure words from the localised texts, and this fixture loads no
    // text file.
    for (int category = 1; category <= 10; ++category)
        Globals::LocData["treasure_words_category_" + std::to_string(category)] = "rune";
    Globals::GameCenterMgr = std::make_unique<AchievementRecorder>(announced);
    Globals::CurrentGameSettings = std::make_unique<GameSettings>();
    Globals::GameData = std::make_unique<DefDataManager>();
    addStory(data());
    addShop(data());
    addPremiumItems(data());
    for (int id = 1; id <= 4; ++id)
        addQuest(id, GameStatType::WORDS_PLAYED, 10 * id);
    addAchievement(4, GameStatType::ENEMIES_KILLED, 100);
    restartWithNewData();
}

// Everything is reset before initialize(), because loading can write too. `failure`, `readOnly`
// and `standing` keep their values, so a test that sets them still has them after the restart.
void ProfileFixture::restart() {
    disk->bytesLeft = std::numeric_limits<std::size_t>::max();
    disk->writes.clear();
    driver.traceLines().clear();
    Globals::SavesDisabledDueToLowMemory = false;
    Globals::PlayerData = std::make_unique<PlayerDataManager>();
    profile().initialize();
}

// The new manager replaces the old one, so references taken from data() or returned by addQuest()
// before this call are no longer valid. finalInit() must run on the new manager before the profile
// loads from it.
void ProfileFixture::restartWithNewData() {
    Globals::GameData = DefDataManager::deserialize(data().serialize());
    data().finalInit();
    restart();
}

// Changes the definitions only. The running profile learns of them through restartWithNewData().
void ProfileFixture::addAchievement(int id, GameStatType stat, int goal) {
    DefAchievement& achievement = add(data().mAchievementDefs, id);
    achievement.ReferenceGameStatName = gameStatName(stat);
    achievement.RequiredValue = goal;
    achievement.AchievementPoints = 5;
}

DefStoryQuest& ProfileFixture::addQuest(int id, GameStatType stat, int goal) {
    DefStoryQuest& quest = add(data().mStoryQuestDefs, id);
    quest.StoryDifficultyDefId = 1;
    quest.ReferenceGameStatName = gameStatName(stat);
    quest.RequiredValue = goal;
    quest.RewardGems = 25;
    return quest;
}

// Exports the live profile and decodes the result, so changes that have not been saved are
// included.
SavePayload ProfileFixture::snapshot() {
    return SavePayload::decodeExport(profile().getExportSaveData());
}

// Wraps the payload as the single member GameSaves of an object without a class name, the same
// outer form that a real save has.
Bytes ProfileFixture::fileHolding(const Bytes& payload) {
    return writeAmf(AmfObject{"", {{"GameSaves", payload}}});
}

// Sets both files directly, so neither the byte limit nor the write log is affected.
void ProfileFixture::store(const Bytes& payload) {
    disk->files[SAVE_FILE] = disk->files[BACKUP_FILE] = fileHolding(payload);
}

} // namespace runevale
