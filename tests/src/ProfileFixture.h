#pragma once

#include "Constants.h"
#include "Globals.h"
#include "engine/data/Error.h"
#include "engine/runtime/Storage.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/data/SavePayload.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <set>

namespace runevale {

/// A disk in memory that can fill up: the write that meets the limit is cut short and fails, and a replacement that
/// meets it fails and leaves the file as it was. A limit of nothing stands for a disk that takes no write at all, as
/// a read-only one, where `failure` says so. The files that `readOnly` names refuse every write.
class FaultyDisk : public Storage {
public:
    explicit FaultyDisk(std::filesystem::path folder = "home/disk") : Storage(std::move(folder)) {}

    bool exists(const std::string& name) const override { return files.contains(name); }
    Bytes read(const std::string& name) const override {
        return exists(name) ? files.at(name) : throw Error(name + " is missing");
    }
    void write(const std::string& name, ByteView bytes) override;
    void replace(const std::string& name, ByteView bytes) override;
    void remove(const std::string& name) override { files.erase(name); }
    void renameToNewName(const std::string& name, const std::string& newName) override;
    /// Its files, in a writable folder in a writable folder, except where `standing` says otherwise.
    PathFacts factsOf(const std::filesystem::path& path) const override;

    std::map<std::string, Bytes> files;
    std::vector<std::string> writes;
    std::size_t bytesLeft = std::numeric_limits<std::size_t>::max();
    /// The system's number for what a failed write meets.
    int failure = ENOSPC;
    std::set<std::string> readOnly;
    std::map<std::filesystem::path, PathFacts> standing;
};

/// A profile over a handful of game-data records, without screens, so that a test can restart it hundreds of times.
class ProfileFixture : public testing::Test {
protected:
    static inline const std::string SAVE_FILE = Constants::GAME_SAVES_DATA_NAME;
    static inline const std::string BACKUP_FILE = SAVE_FILE + "_bak";

    // The premium items, besides the defaults 1 to 4.
    static constexpr int SECOND_HERO = 5;
    static constexpr int SECOND_HEROS_WEAPON = 6;
    static constexpr int FREE_TILES = 7;

    ProfileFixture();

    /// Drops the profile without saving and loads it from the disk, as the next start of the game would.
    void restart();
    /// Takes in changes made to `data()`, and restarts.
    void restartWithNewData();

    static DefDataManager& data() { return *Globals::GameData; }
    static PlayerDataManager& profile() { return *Globals::PlayerData; }
    static GameSave& slot() { return *profile().ActiveGameSave; }
    static DataStoryDifficulty& story() { return slot().StoryDifficultyData.at(1); }
    static int stat(GameStatType id) { return slot().StatsData.readValue(id); }

    static void addAchievement(int id, GameStatType stat, int goal);
    static DefStoryQuest& addQuest(int id, GameStatType stat, int goal);

    /// A copy of the live profile that shares nothing with it.
    static SavePayload snapshot();
    static Bytes fileHolding(const Bytes& payload);
    void store(const Bytes& payload);
    void wait(double seconds) { driver.host().elapsedMilliseconds += seconds * 1000; }

    StageDriver driver;
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    /// The ids of the achievements reported complete, in order.
    std::vector<int> announced;
};

} // namespace runevale
