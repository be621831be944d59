/*
 * Checks that the story can be played from its first stage to its last: stages, their timelines
 * and challenges, the roads between them, the endless and arena timelines, and the backgrounds of
 * the locations. checkStory runs three checks over the same read-only data, and they gather their
 * complaints in the shared Problems. For stages, checkStage judges a row by itself, while
 * checkRoute asks Roads whether the player can reach it and what he must have finished by then.
 * Rules about the whole table, such as how many rewards of a kind exist, follow once the rows have
 * been visited.
 */
#include "Constants.h"
#include "engine/data/Text.h"
#include "tools/gamedata/Checks.h"
#include "tools/gamedata/Requirements.h"

#include <algorithm>
#include <set>

namespace runevale::gamedata {
namespace {

using enum GameStatType;

constexpr int LAST_TUTORIAL_STAGE = 4;
constexpr int LAST_OPENING_STAGE = 6;
constexpr int FIRST_BOSS_STAGE = Constants::STAGE_TO_UNLOCK_EXPERT_MODE;
constexpr int STAGE_AFTER_FIRST_BOSS = 36;
constexpr int FIRST_STAGE_COMIC = 2;
constexpr int LAST_STAGE_COMIC = 6;
constexpr int NUM_BOOK_SLOT_REWARDS = 2;
// Stages must use locations from 1 up, which keeps this one apart from theirs.
constexpr int ARENA_LOCATION = 0;
constexpr std::string_view BOOK_SLOT = "BOOK_SLOT";
constexpr std::string_view UNLOCK_CRYSTALS = "UNLOCK_CRYSTALS";

/// These are replaced rather than added to, so they never reach a challenge's counter.
constexpr GameStatType PERSONAL_RECORDS[] = {LONGEST_WORD,
                                             MOST_ENEMIES_KILLED_ONE_GAME,
                                             HIGH_SCORE_ARENA,
                                             HIGHEST_WORD_DAMAGE,
                                             MOST_OBSTACLES_PASSED_ONE_GAME,
                                             HIGH_SCORE_ENDLESS,
                                             MOST_CRYSTALS_USED_IN_ONE_WORD,
                                             MOST_VOWELS_IN_ONE_WORD};

/// The map's roads: which stages the player can reach, and which he must finish on the way.
class Roads {
public:
    // Only a reference is kept, so the table must outlive this object. Nothing is cached either:
    // each question walks the map again.
    explicit Roads(const DefTable<DefStage>& stages) : mStages(stages) {}

    // 0 stands for no stage, so nothing is held back in this walk.
    bool isReachable(int id) const { return reachableWithout(0).contains(id); }
    // Suppose stage 1 is open from the start, 1 unlocks 2, and 2 unlocks 3. Without finishing 2
    // the player reaches {1, 2}, so 2 must precede 3. If 1 also unlocked 3, it would not. A stage
    // never precedes itself, and an unreachable stage counts as preceded by anything, which is why
    // isReachable is asked separately.
    bool mustPrecede(int earlier, int later) const { return !reachableWithout(earlier).contains(later); }

    /// The stage that gives a reward, or 0.
    int stageUnlocking(std::string_view keyword) const {
        // The first match in table order wins. checkRoute relies on this to tell the first opener
        // of a tier from a repeated one.
        for (const auto& [id, stage] : mStages) {
            if (stage.SpecialUnlocks == keyword)
                return id;
        }
        return 0;
    }

private:
    // Walks the roads from the stages that are open at the start. The unfinished stage is itself
    // counted as reached, because the player may enter it, but its unlocks are not followed.
    std::set<int> reachableWithout(int unfinished) const {
        std::vector<int> open;
        for (const auto& [id, stage] : mStages) {
            if (stage.AutoUnlock)
                open.push_back(id);
        }
        std::set<int> reached;
        while (!open.empty()) {
            const int id = open.back();
            open.pop_back();
            // The insert comes first so that a stage met twice is not expanded again, which also
            // ends the walk when roads form a loop. The contains test protects at() from an unlock
            // that names a missing stage; checkStage reports that one.
            if (reached.insert(id).second && id != unfinished && mStages.contains(id))
                std::ranges::copy(mStages.at(id).stageDefIdsUnlocked(), std::back_inserter(open));
        }
        return reached;
    }

    const DefTable<DefStage>& mStages;
};

int countOf(const ObstacleTimelineData& timeline, ObstacleType type) {
    return static_cast<int>(std::ranges::count(timeline.Timeline, type, &ObstacleTimelineEntry::ObstacleType));
}

// Parses the text twice: token by token, so that a complaint can quote the faulty token, and then
// as a whole for the timeline that the callers go on to examine.
ObstacleTimelineData checkTimeline(const DefDataManager& data, const Place& row, const std::string& text) {
    for (const std::string& token : split(replaceAll(text, " ", ""), ",")) {
        const ObstacleTimelineData parsed(token);
        // A token that yields no entry is still valid if it set the threshold
        // EnemiesBeforeStrength2; otherwise the parser made nothing of it.
        if (parsed.Timeline.empty()) {
            row.require(parsed.EnemiesBeforeStrength2 != ObstacleTimelineData::NO_THRESHOLD,
                        fmt::format("'{}' means nothing in a timeline", token));
            continue;
        }
        const auto [type, id] = parsed.Timeline.front();
        const EnemyKind* kind = enemyKindOf(type);
        // An entry without an id leaves the choice to chance and has nothing to look up. A
        // challenge enemy gets no such leave, so its missing id goes to the lookup below.
        const bool isRandom = id == ObstacleTimelineEntry::NO_DEF_ID && type != ObstacleType::CHALLENGE_ENEMY;
        // Types without an EnemyKind have no table to look in. For the rest, kind->table is a
        // member pointer that picks the right table out of data.
        if (kind && !isRandom)
            row.require((data.*kind->table).contains(id), fmt::format("'{}' names none of the {}", token, kind->sheet));
    }
    ObstacleTimelineData timeline(text);
    row.require(timeline.NumEnemies > 0, "the timeline has no enemy");
    return timeline;
}

void checkChallenge(const Place& row, const DefStage& stage) {
    // The order matters: gameStat() is dereferenced in this block only after requireStoryStat has
    // accepted the name.
    if (stage.ChallengeGameStatName != DefBase::NO_TEXT && requireStoryStat(row, stage.ChallengeGameStatName)) {
        requireStatIcon(row, *stage.gameStat());
        row.require(std::ranges::count(PERSONAL_RECORDS, *stage.gameStat()) == 0,
                    "a challenge cannot count a personal record");
        requireAtLeast(row, "ChallengeAllowedValue", stage.ChallengeAllowedValue, 1);
        requireAtLeast(row, "ChallengeAllowedValueExpert", stage.ChallengeAllowedValueExpert, 1);
    }
    // 0 means no upper limit. Otherwise the longest allowed word must not be shorter than the
    // shortest one: a minimum of 5 with a maximum of 4 is reported.
    if (stage.ChallengeMaxWordLength > 0)
        requireAtLeast(row, "ChallengeMaxWordLength", stage.ChallengeMaxWordLength,
                       std::max(stage.ChallengeMinWordLength, Constants::MIN_WORD_LENGTH));
    // std::ranges::includes needs both ranges in ascending order, so keep the vowels in the order
    // of the enum. One vowel left unbanned is enough to pass.
    constexpr TileType VOWELS[] = {TileType::A, TileType::E, TileType::I, TileType::O, TileType::U};
    row.require(!std::ranges::includes(stage.bannedLetterIndexes(), VOWELS), "every vowel is banned");
    if (const std::optional<DefEnemySkill> skill = stage.challengeSkill()) {
        requireSoundSkill(row, *skill);
        row.require(skill->WeightedChance > 0, "the challenge's skill has no weight");
    }
}

void checkStage(const DefDataManager& data, const Place& row, const DefStage& stage) {
    const ObstacleTimelineData timeline = checkTimeline(data, row, stage.TimelineString);
    // The count is tested first, and a count of 1 proves that there is an entry for back() to
    // read.
    row.require(countOf(timeline, ObstacleType::GEM_SACK) == 1 &&
                    timeline.Timeline.back().ObstacleType == ObstacleType::GEM_SACK,
                "the timeline must end with its only G");
    if (stage.DefId <= LAST_TUTORIAL_STAGE)
        row.require(timeline.Timeline.front().ObstacleType == ObstacleType::ENEMY,
                    "its tutorial needs it to start with an enemy");

    for (const int id : stage.stageDefIdsUnlocked())
        row.require(data.mStageDefs.contains(id), fmt::format("it unlocks stage {}, which does not exist", id));
    // 0 means that no next stage is named.
    if (stage.NextStageDefId != 0)
        row.require(data.mStageDefs.contains(stage.NextStageDefId), "NextStageDefId names no stage");
    if (stage.ComicId != 0)
        requireRange(row, "ComicId", stage.ComicId, FIRST_STAGE_COMIC, LAST_STAGE_COMIC);
    const std::string& unlock = stage.SpecialUnlocks;
    row.require(ShopTier::parse(unlock) || unlock == BOOK_SLOT || unlock == UNLOCK_CRYSTALS ||
                    unlock == DefBase::NO_TEXT,
                fmt::format("'{}' unlocks nothing", unlock));

    requireAtLeast(row, "LocationId", stage.LocationId, 1);
    requireAtLeast(row, "TimeLimitS", stage.TimeLimitS, 1);
    requireAtLeast(row, "PlatinumStarEnemyLevel", stage.PlatinumStarEnemyLevel, 1);
    requireAtLeast(row, "PlatinumStarEnemyLevelExpert", stage.PlatinumStarEnemyLevelExpert, 1);
    checkChallenge(row, stage);
}

// Judges a stage by its place on the map, so it needs the Roads of the whole table and not just
// the row.
void checkRoute(const Roads& roads, const Place& row, const DefStage& stage) {
    const auto requireAfter = [&](ShopTier needed) {
        // A keyword that no stage gives yields 0 and must be caught before mustPrecede, where 0
        // would hold nothing back. A reachable stage that itself gives the needed tier also fails,
        // since its reward comes only when it is finished.
        const int opener = roads.stageUnlocking(needed.keyword());
        row.require(opener != 0 && roads.mustPrecede(opener, stage.DefId),
                    fmt::format("it can be reached without {}", needed.keyword()));
    };
    row.require(roads.isReachable(stage.DefId), "no road leads to it");
    if (const std::optional<ShopTier> opened = ShopTier::parse(stage.SpecialUnlocks)) {
        // Blames the later of two stages that open the same tier, because stageUnlocking returns
        // the first.
        row.require(roads.stageUnlocking(stage.SpecialUnlocks) == stage.DefId, "an earlier stage opens the same tier");
        // Tiers form a chain: a stage that opens tier 3 must lie behind the one that opens tier 2
        // of the same shop. Tier 1 of another shop must lie behind Upgrades tier 1, which itself
        // waits for nothing.
        if (opened->tier > 1)
            requireAfter({opened->shop, opened->tier - 1});
        else if (opened->shop != Shop::Upgrades)
            requireAfter({Shop::Upgrades, 1});
    }
    // The first miniboss's tutorial points at the potion button, and the first boss's text announces expert mode.
    if (countOf(stage.timelineData(), ObstacleType::MINIBOSS) > 0)
        requireAfter({Shop::Consumables, 1});
    // The first boss's own stage is left out because no stage can precede itself.
    if (countOf(stage.timelineData(), ObstacleType::BOSS) > 0 && stage.DefId != FIRST_BOSS_STAGE)
        row.require(roads.mustPrecede(FIRST_BOSS_STAGE, stage.DefId), "its boss can be met before the first boss");
}

void checkStages(const DefDataManager& data, Problems& problems) {
    const Roads roads(data.mStageDefs);
    std::multiset<std::string_view> unlocks;
    for (const auto& [id, stage] : data.mStageDefs) {
        checkStage(data, problems.row("stages", id), stage);
        checkRoute(roads, problems.row("stages", id), stage);
        unlocks.insert(stage.SpecialUnlocks);
    }

    const Place sheet = problems.sheet("stages");
    requireIds(sheet, data.mStageDefs, 1, LAST_OPENING_STAGE);
    // Equal bounds make this an exact count.
    requireRange(sheet, "the number of BOOK_SLOT rewards", unlocks.count(BOOK_SLOT), NUM_BOOK_SLOT_REWARDS,
                 NUM_BOOK_SLOT_REWARDS);
    requireRange(sheet, "the number of UNLOCK_CRYSTALS rewards", unlocks.count(UNLOCK_CRYSTALS), 1, 1);
    // Uses find because the row may be absent; the && chain below then stops before it reads
    // through end().
    const auto bossStage = data.mStageDefs.find(FIRST_BOSS_STAGE);
    sheet.require(
        bossStage != data.mStageDefs.end() && countOf(bossStage->second.timelineData(), ObstacleType::BOSS) > 0 &&
            std::ranges::count(bossStage->second.stageDefIdsUnlocked(), STAGE_AFTER_FIRST_BOSS) > 0,
        fmt::format("stage {} must hold a boss and unlock stage {}", FIRST_BOSS_STAGE, STAGE_AFTER_FIRST_BOSS));
}

void checkOptionalModes(const DefDataManager& data, Problems& problems) {
    requireIds(problems.sheet("story_difficulties"), data.mStoryDifficultyDefs, 1, Constants::MAX_DIFFICULTY_AVAILABLE);
    for (const auto& [id, difficulty] : data.mStoryDifficultyDefs) {
        const Place row = problems.row("story_difficulties", id);
        checkTimeline(data, row, difficulty.TimelineStringEndless);
        const ObstacleTimelineData arena = checkTimeline(data, row, difficulty.TimelineStringArena);
        // Endless timelines may mix in other obstacles, but here the enemies must account for each
        // entry: 5 entries with 4 enemies and a gem sack give 4 against 5 and fail.
        row.require(arena.NumEnemies == std::ssize(arena.Timeline), "the arena takes enemies only");
    }
}

void checkBackground(const DefList<DefLocationBgTile>& tiles, Problems& problems) {
    // Tiles of weight 0 cannot be drawn, so they do not count towards the limit on
    // MinTilesBeforeRepeat.
    const auto drawable = std::ranges::count_if(tiles, [](const auto* tile) { return tile->WeightedChance > 0; });
    std::set<int> pictures;
    for (const DefLocationBgTile* tile : tiles) {
        const Place row = problems.row("location_bg_tiles", tile->DefId);
        requireWeight(row, tile->WeightedChance);
        // Together with the uniqueness test below, this makes the indexes of n tiles exactly 1 to
        // n: four tiles must use 1, 2, 3 and 4 once each.
        requireRange(row, "BgTileIndex", tile->BgTileIndex, 1, static_cast<int>(tiles.size()));
        row.require(pictures.insert(tile->BgTileIndex).second, "its location has that BgTileIndex twice");
        // With every tile waiting for its turn there would be none to draw.
        requireRange(row, "MinTilesBeforeRepeat", tile->MinTilesBeforeRepeat, 0, static_cast<int>(drawable) - 1);
    }
}

void checkLocations(const DefDataManager& data, Problems& problems) {
    // The arena's location is put in by hand, since no stage row mentions it but it needs tiles
    // like the others.
    std::set<int> used{ARENA_LOCATION};
    for (const auto& [id, stage] : data.mStageDefs)
        used.insert(stage.LocationId);
    // The set is sorted, so its last element is the highest location. {0, 1, 2, 3} gives 3 = 4 - 1
    // and passes; {0, 1, 2, 4} gives 4 against 3 and fails.
    problems.sheet("stages").require(*used.rbegin() == std::ssize(used) - 1,
                                     "the locations must be numbered without gaps");

    std::set<int> withTiles;
    for (const auto& [id, tile] : data.mLocationBgTileDefs)
        withTiles.insert(tile.LocationId);
    for (const int location : used) {
        // require returns whether the condition held, so the tiles are examined only where there
        // are some. Tiles of locations outside used are not looked at.
        if (problems.sheet("location_bg_tiles")
                .require(withTiles.contains(location), fmt::format("location {} has no tile", location)))
            checkBackground(data.getLocationBgTileDefsForLocation(location), problems);
    }
}

} // namespace

void checkStory(const DefDataManager& data, Problems& problems) {
    for (const auto check : {checkStages, checkOptionalModes, checkLocations})
        check(data, problems);
}

} // namespace runevale::gamedata
