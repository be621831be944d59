/*
 * Turns the rows of the game data into names of texts, pictures, frames and files, and reports
 * those that cannot be found. `ContentCheck` walks the sheets and wraps a row in a `Needs`, which
 * fills the row's id into name patterns and looks the results up. Texts are looked up in
 * `Globals::LocData`, which must be filled before the check runs, and the rest in a `PackIndex`
 * built once from the asset folder. A missing name adds a line to the shared `Problems` and the
 * walk goes on. The sheet methods do not depend on each other's order.
 */
#include "Globals.h"
#include "engine/data/Numbers.h"
#include "game/defs/ModifierRule.h"
#include "tools/gamedata/Checks.h"
#include "tools/gamedata/PackIndex.h"
#include "tools/gamedata/Requirements.h"

namespace runevale::gamedata {
namespace {

using Patterns = std::initializer_list<std::string_view>;

constexpr const char* THEME = "spritesheet_widgetry_theme";
constexpr const char* OBSTACLES = "spritesheet_obstacles";
constexpr const char* MENUS = "spritesheet_menus";
constexpr const char* RIGS = "spritesheet_skelrig";
// The row of the upgrades sheet whose levels each have their own sack animation, which `shop`
// checks.
constexpr int GEM_SACK_UPGRADE = 5;

/// What one row asks of the pack. In a pattern, "{}" stands for the row's id.
class Needs {
public:
    // The pack is held by reference and must outlive this object. The row is a copy, but it still
    // writes into the `Problems` it came from.
    Needs(const PackIndex& pack, Place row, int id) : mPack(pack), mRow(std::move(row)), mId(id) {}

    /// The same row, with another number in its patterns.
    Needs of(int id) const { return {mPack, mRow, id}; }

    // Like the methods below, it returns the same object, so that requests for one row can be
    // chained. A text counts as present when its token is known, whatever its wording.
    const Needs& texts(Patterns patterns) const {
        return each(patterns, "the text ", [](const std::string& token) { return Globals::LocData.contains(token); });
    }

    const Needs& files(Patterns patterns) const {
        return each(patterns, "the file ", [&](const std::string& name) { return mPack.hasFile(name); });
    }

    // The name must match a frame of the atlas exactly. A numbered animation frame does not
    // satisfy it, so animations have their own method.
    const Needs& pictures(const std::string& atlas, Patterns patterns) const {
        return each(patterns, "the picture " + atlas + "/",
                    [&](const std::string& name) { return mPack.hasPicture(atlas, name); });
    }

    // One frame is enough to satisfy this. The added underscore ends the name before the frame's
    // number: "drop_1" looks for "drop_1_" and so is not satisfied by a frame of "drop_10".
    const Needs& animations(const std::string& atlas, Patterns patterns) const {
        return each(patterns, "the animation " + atlas + "/",
                    [&](const std::string& name) { return mPack.hasFrames(atlas, name + "_"); });
    }

    /// The tour's layout check keeps texts off a character's face only where it knows the face, so every frame of a
    /// character or creature needs one.
    const Needs& faces(const std::string& atlas, Patterns patterns) const {
        for (const std::string_view pattern : patterns) {
            const std::string name = fmt::format(fmt::runtime(pattern), mId);
            // Here the pattern is used as a plain prefix with nothing added, so callers write the
            // closing underscore themselves. If no frame matches, nothing is reported; a missing
            // animation is for `animations` to find.
            for (const std::string& frame : mPack.frames(atlas, name)) {
                // One report for each pattern is enough. Without the break, an unmarked animation
                // would add a line for every one of its frames.
                if (!mRow.require(mPack.hasFace(atlas, frame),
                                  fmt::format("the picture {}/{} has no face", atlas, frame)))
                    break;
            }
        }
        return *this;
    }

    /// The same for pictures of one frame each, such as a figure's portrait.
    const Needs& pictureFaces(const std::string& atlas, Patterns patterns) const {
        // Unlike `faces`, this takes whole names, so a picture that is absent is reported too, as
        // one without a face.
        for (const std::string_view pattern : patterns) {
            const std::string name = fmt::format(fmt::runtime(pattern), mId);
            mRow.require(mPack.hasPicture(atlas, name) && mPack.hasFace(atlas, name),
                         fmt::format("the picture {}/{} has no face", atlas, name));
        }
        return *this;
    }

private:
    // `exists` gets the finished name and `what` begins the report. The patterns are known only at
    // run time, hence `fmt::runtime`. A pattern without "{}" is used as it stands, because fmt
    // ignores arguments that are not used. The reference returned may be to a temporary, so a
    // caller that keeps the result must copy it into a `Needs`, not bind a reference.
    template <class Exists>
    const Needs& each(Patterns patterns, const std::string& what, Exists exists) const {
        for (const std::string_view pattern : patterns) {
            const std::string name = fmt::format(fmt::runtime(pattern), mId);
            mRow.require(exists(name), what + name + " is missing");
        }
        return *this;
    }

    const PackIndex& mPack;
    Place mRow;
    int mId;
};

class ContentCheck {
public:
    // Building `mPack` reads the whole asset folder, so this is done once here and shared by all
    // the rows.
    ContentCheck(const DefDataManager& data, const std::filesystem::path& assets, Problems& problems)
        : mData(data), mPack(assets), mProblems(problems) {}

    void run() {
        enemies();
        keepers();
        stages();
        battleHelps();
        shop();
        premiumItems();
        goals();
    }

private:
    Needs row(std::string_view sheet, int id) { return {mPack, mProblems.row(sheet, id), id}; }

    // For sheets whose needs follow from the id alone. With no `themePictures`, the second call
    // has nothing to loop over and asks for nothing.
    template <class Def>
    void everyRow(std::string_view sheet, const DefTable<Def>& table, Patterns texts, Patterns themePictures = {}) {
        for (const auto& [id, record] : table)
            row(sheet, id).texts(texts).pictures(THEME, themePictures);
    }

    // The description is numbered by the modifier's type, while the amount has a text for each
    // multiplier, named by its `numberToText` form. Only multiplying rules ask for the second. A
    // type without a rule, or one without effect, asks for nothing. `of` changes the number but
    // not the row, so a report still names the enemy.
    static void modifier(const Needs& needs, int type, double multiplier) {
        const ModifierRule* rule = ModifierRule::find(type);
        if (rule && rule->effect() != ModifierRule::Effect::None)
            needs.of(type).texts({"enemy_modifier_desc_{}"});
        if (rule && rule->effect() == ModifierRule::Effect::Multiply)
            needs.texts({"enemy_modifier_" + numberToText(multiplier)});
    }

    // A token without a text shows in angle brackets, wherever in the result it stands.
    static void requireWhole(const Place& place, const std::string& text) {
        place.require(text.find('<') == std::string::npos, fmt::format("a text of '{}' is missing", text));
    }

    // The four kinds differ only in their entry of `ENEMY_KINDS`. For boss 2 the prefix "boss"
    // gives the texts "boss_name_2" and "boss_desc_2", frames beginning with "boss_2_idle_", and
    // the portrait "timeline_boss_2".
    void enemies() {
        for (const EnemyKind& kind : ENEMY_KINDS) {
            const std::string prefix(kind.prefix);
            // `kind.table` is a pointer to a member, which picks this kind's table out of the data
            // manager.
            for (const auto& [id, enemy] : mData.*kind.table) {
                const Needs needs = row(kind.sheet, id);
                needs.texts({prefix + "_name_{}", prefix + "_desc_{}"})
                    .animations(OBSTACLES, {prefix + "_{}_idle"})
                    .faces(OBSTACLES, {prefix + "_{}_idle_"})
                    .pictureFaces(MENUS, {"timeline_" + prefix + "_{}"});
                modifier(needs, enemy.ModifierTypeDefId, enemy.ModifierValue1);
                modifier(needs, enemy.PlatinumModifierTypeDefId, enemy.PlatinumModifierValue1);
                // The name is built by the skill itself, so the finished text is examined instead
                // of a token. Problems go to the skill's own sheet, such as "boss_skills", because
                // that is where the row must be changed.
                for (const DefEnemySkill& skill : enemy.SkillDefs)
                    requireWhole(mProblems.row(prefix + "_skills", skill.DefId), skill.name());
            }
        }
    }

    // No row names the merchant and the shopkeepers, who stand among the texts as the enemies do, nor the figures of
    // the menus.
    void keepers() {
        // The label takes the place of a sheet's name in the report. The patterns hold no "{}", so
        // the id 0 is never used.
        Needs(mPack, mProblems.sheet("the merchant and the shopkeepers"), 0)
            .faces(OBSTACLES, {"merchant_", "shopkeeper_"})
            .pictureFaces(MENUS, {"timeline_merchant"})
            .pictureFaces(THEME,
                          {"shopkeeper_upgrades", "shopkeeper_books", "shopkeeper_consumables", "shopkeeper_special"});
        Needs(mPack, mProblems.sheet("the figures of the menus"), 0)
            .pictureFaces(MENUS, {"title_heroes", "title_creatures", "mortlin_sound"})
            .pictureFaces(THEME, {"mortlin_tutorial"});
    }

    // Both texts are numbered by the statistic, but are reported for the stage.
    void allowance(const DefStage& stage, int stat) {
        row("stages", stage.DefId).of(stat).texts({"stage_allowed_value_{}", "stage_progress_{}"});
        const auto wording = Globals::LocData.find(fmt::format("stage_allowed_value_{}", stat));
        // A wording without "[value]" cannot show the allowance, so it is right for one amount
        // only, and both difficulties must then allow exactly 1. A text that is missing altogether
        // was reported above and is passed over here.
        if (wording != Globals::LocData.end() && wording->second.find("[value]") == std::string::npos)
            mProblems.row("stages", stage.DefId)
                .require(stage.ChallengeAllowedValue == 1 && stage.ChallengeAllowedValueExpert == 1,
                         "the text " + wording->first + " names no number, so the allowance must be 1");
    }

    // The location, timeline entries, challenge and reward each bring a number of their own, so
    // little here is looked up by the stage's id.
    void stage(const DefStage& stage) {
        const Needs needs = row("stages", stage.DefId);
        needs.of(stage.LocationId).pictures(MENUS, {"map_location_{}"});
        for (const auto [type, enemyId] : stage.timelineData().Timeline) {
            // Entries that are not enemies have no kind and are skipped. The doubled braces come
            // out of the first formatting as "{}", which `Needs` then fills: for boss 7,
            // "timeline_boss_{}" becomes "timeline_boss_7".
            if (const EnemyKind* kind = enemyKindOf(type))
                needs.of(enemyId).pictures(MENUS, {fmt::format("timeline_{}_{{}}", kind->prefix)});
        }
        if (stage.gameStat())
            allowance(stage, static_cast<int>(*stage.gameStat()));
        if (const std::optional<DefEnemySkill> skill = stage.challengeSkill())
            requireWhole(mProblems.row("stages", stage.DefId), skill->name());
        // Other unlocks do not parse and ask for no icon. "BOOK_SHOP_TIER_2" opens tier 2 of shop
        // 2 and needs "reward_icon_2_2".
        if (const std::optional<ShopTier> opened = ShopTier::parse(stage.SpecialUnlocks))
            needs.pictures(THEME, {fmt::format("reward_icon_{}_{}", static_cast<int>(opened->shop), opened->tier)});
    }

    void stages() {
        for (const auto& [id, record] : mData.mStageDefs)
            stage(record);
        everyRow("story_difficulties", mData.mStoryDifficultyDefs, {"difficulty_name_{}"});
        for (const auto& [id, tile] : mData.mLocationBgTileDefs) {
            const Needs needs = row("location_bg_tiles", id);
            // Both numbers come from the row's columns, not its id. Location 4 with tile index 3
            // needs "tile_03" in "spritesheet_location_4"; the index is padded to two digits.
            needs.of(tile.BgTileIndex)
                .pictures(fmt::format("spritesheet_location_{}", tile.LocationId), {"tile_{:02}"});
            // The music belongs to the location, not to a tile. Tying it to index 1 keeps the
            // location's other tiles from repeating the same report.
            if (tile.BgTileIndex == 1)
                needs.of(tile.LocationId).files({"music_battle_area_1_{}.mp3"});
        }
    }

    // Most of these have two descriptions, one for turn-based and one for real-time battles, and
    // need both.
    void battleHelps() {
        everyRow("treasures", mData.mTreasureDefs, {"treasure_desc_turnbased_{}", "treasure_desc_realtime_{}"},
                 {"treasure_icon_{}"});
        everyRow("merchant_items", mData.mMerchantItemDefs,
                 {"merchant_item_name_{}", "merchant_item_desc_turnbased_{}", "merchant_item_desc_realtime_{}"},
                 {"merchant_shop_icon_{}"});
        everyRow("status_effects", mData.mStatusEffectDefs,
                 {"status_effect_name_{}", "status_effect_desc_turnbased_{}", "status_effect_desc_realtime_{}"},
                 {"icon_status_effect_{}"});
        everyRow("spells", mData.mSpellDefs, {"spell_desc_turnbased_{}", "spell_desc_realtime_{}"});
        // The name goes by the crystal's id and the effect by its type, so the number is switched
        // in the middle of the chain.
        for (const auto& [id, crystal] : mData.mCrystalDefs)
            row("crystals", id).texts({"crystal_name_{}"}).of(crystal.EffectType).texts({"crystal_effect_{}"});
        for (const auto& [id, chest] : mData.mTreasureChestDefs)
            row("treasure_chests", id)
                .animations(OBSTACLES, {"treasure_chest_{}_idle", "treasure_chest_{}_open", "treasure_chest_{}_death"});
        for (const auto& [id, drop] : mData.mBattleDropDefs)
            row("battle_drops", id).animations(THEME, {"drop_{}"});
    }

    void shop() {
        everyRow("upgrades", mData.mUpgradeDefs,
                 {"character_upgrade_name_{}", "character_upgrade_desc_{}", "character_upgrade_desc_debug_{}"},
                 {"upgrade_{}"});
        everyRow("bonus_books", mData.mBonusBookDefs,
                 {"bonus_book_name_{}", "bonus_book_desc_{}", "bonus_book_upgrade_desc_{}"}, {"bonus_book_type_{}"});
        everyRow("special_items", mData.mSpecialDefs, {"special_name_{}", "special_desc_{}"}, {"special_{}"});
        everyRow("consumables", mData.mConsumableDefs, {"consumable_name_{}", "consumable_desc_{}"},
                 {"consumable_{}", "battle_consumable_{}", "consumable_disabled_{}"});
        row("consumables", DefConsumable::HEALTH_POTION_ID).files({"use_consumable_potion.mp3"});
        // The bound is included because level 0, before any purchase, has a sack too. With
        // `NumAvailable` 3 the levels 0 to 3 need "gem_sack_1_idle" to "gem_sack_4_idle". All are
        // reported for the upgrade's row.
        for (int level = 0; level <= mData.getUpgradeDef(GEM_SACK_UPGRADE).NumAvailable; ++level)
            row("upgrades", GEM_SACK_UPGRADE).of(level + 1).animations(OBSTACLES, {"gem_sack_{}_idle"});
    }

    void premiumItems() {
        everyRow("premium_items", mData.mPremiumItemDefs, {"premium_item_name_{}", "premium_item_desc_{}"},
                 {"premium_item_{}"});
        // The needs above hold for all items; those below depend on the columns. Default items
        // need no unlock text, and items without levels no upgrade text.
        for (const auto& [id, item] : mData.mPremiumItemDefs) {
            const Needs needs = row("premium_items", id);
            if (!item.IsDefault)
                needs.texts({"premium_item_unlock_condition_no_iap_{}"});
            if (item.MaxLevel > 0)
                needs.texts({"premium_item_upgrade_desc_{}"});
            if (item.PremiumItemType == PremiumItemTypeName::CHARACTER)
                needs.pictureFaces(THEME, {"premium_item_{}"});
            // A tile set's files are numbered by `IdForType`, which counts within its type, so the
            // item's own id would look for the wrong ones.
            if (item.PremiumItemType == PremiumItemTypeName::GAME_TILESET)
                needs.of(item.IdForType)
                    .files({"spritesheet_letter_tiles_{}.png"})
                    .pictures(THEME, {"tileset_preview_{}"});
        }
        for (const auto& [id, character] : mData.mCharacterDefs)
            row("characters", id)
                .files({"character_skeleton_{}.xml"})
                .animations(MENUS, {"character_{}_stage_idle"})
                .faces(MENUS, {"character_{}_stage_idle_"})
                .faces(RIGS, {"hero_{}_part_head"})
                .pictureFaces(THEME, {"icon_character_head_{}"});
    }

    // A goal of 1 has its own wording in the singular. For statistic 12, a required value of 1
    // needs "quest_type_desc_single_12", and 5 needs "quest_type_desc_12". Zero and negative
    // values take the general wording.
    static void goal(const Needs& needs, GameStatType stat, int requiredValue) {
        needs.of(static_cast<int>(stat))
            .texts({requiredValue == 1 ? "quest_type_desc_single_{}" : "quest_type_desc_{}"});
    }

    template <class Quest>
    void quests(std::string_view sheet, const DefTable<Quest>& table) {
        for (const auto& [id, quest] : table) {
            goal(row(sheet, id), quest.gameStat(), quest.RequiredValue);
            // The statistic must have an icon number, since `value()` throws on an empty one.
            // `requireStatIcon`, called from `checkGoals`, is what reports such quests. Several
            // statistics may lead to the same picture.
            row(sheet, id).of(DefQuest::iconNumber(quest.gameStat()).value()).pictures(THEME, {"quest_type_{}"});
        }
    }

    void goals() {
        quests("story_quests", mData.mStoryQuestDefs);
        quests("endless_quests", mData.mEndlessQuestDefs);
        for (const auto& [id, achievement] : mData.mAchievementDefs)
            goal(row("achievements", id).texts({"achievement_name_{}"}), achievement.gameStat(),
                 achievement.RequiredValue);
        for (const auto& [id, category] : mData.mStatCategoryDefs) {
            // Copied, not bound to a reference, because the object that `texts` returns is a
            // temporary that ends with this statement.
            const Needs needs = row("stat_categories", id).texts({"stats_category_title_{}"});
            for (const GameStatType stat : category.gameStatIds())
                needs.of(static_cast<int>(stat)).texts({"player_stats_{}"});
        }
    }

    const DefDataManager& mData;
    // Owned here, and referred to by each `Needs` that `row` makes, so none of them may outlive
    // this object.
    const PackIndex mPack;
    Problems& mProblems;
};

} // namespace

void checkContent(const DefDataManager& data, const std::filesystem::path& assets, Problems& problems) {
    ContentCheck(data, assets, problems).run();
}

} // namespace runevale::gamedata
