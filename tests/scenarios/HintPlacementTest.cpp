#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/controls/Sight.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "framework/states/StateType.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/CurrentBattle.h"
#include "game/location/PlayerSprite.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpEnemySkill.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/popups/PopupAwardBookXp.h"
#include "game/ui/screens/ScreenBase.h"
#include "tests/scenarios/DuelFixture.h"
#include "tests/support/game/MapGame.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

namespace runevale {
namespace {

using enum MortlinTutorialType;

struct View {
    const char* name;
    GameOptions options;
};

const View DESKTOP{"desktop", {.edition = Edition::Desktop}};
const View SMALL{"480 x 320", {.edition = Edition::Touch, .device = iosDevice(960, 640)}};
const View WIDE{"812 x 375", {.edition = Edition::Touch, .device = iosDevice(2436, 1125)}};
const View TABLET{"683 x 512", {.edition = Edition::Touch, .device = iosDevice(2732, 2048)}};

Callout& hintCallout() {
    return dynamic_cast<Callout&>(*ModalDialogManager::getInstance().tutorial()->parent());
}

bool overlaps(const Rect& a, const Rect& b) {
    return !a.intersected(b).isEmpty();
}

/// Where on the stage the texts in sight lie, the hint and all in it left out.
std::vector<Rect> textsBeside(const Callout& hint) {
    return Sight(stage(), {0, 0, stage().stageWidth(), stage().stageHeight()}, &hint).texts();
}

/// Where on the stage a picture paints.
Rect paintedArea(const Image& picture) {
    return picture.matrixTo(nullptr).apply(picture.texture()->paintedArea());
}

testing::AssertionResult sameArea(const Rect& a, const Rect& b) {
    constexpr double LEEWAY = 0.01;
    const bool same = std::abs(a.x - b.x) < LEEWAY && std::abs(a.y - b.y) < LEEWAY &&
                      std::abs(a.width - b.width) < LEEWAY && std::abs(a.height - b.height) < LEEWAY;
    return same ? testing::AssertionSuccess()
                : testing::AssertionFailure() << fmt::format("({}, {}, {} x {}) is not ({}, {}, {} x {})", a.x, a.y,
                                                             a.width, a.height, b.x, b.y, b.width, b.height);
}

/// Where on the stage the face marked in a picture shows.
Rect faceOf(const Image& picture) {
    const std::vector<Rect>& faces = picture.texture()->marks().faces;
    const Rect face = std::accumulate(faces.begin(), faces.end(), faces.front(),
                                      [](const Rect& all, const Rect& each) { return all.united(each); });
    return picture.matrixTo(nullptr).apply(face);
}

/// Puts a letter on the stage with its top left corner at `corner`, and says where it lies.
Rect addText(Point corner) {
    const Ref<Label> text = make<Label>("W");
    stage().addChild(text);
    const Rect letters = Sight(*text, {0, 0, stage().stageWidth(), stage().stageHeight()}).texts().front();
    text->moveBy(corner.x - letters.x, corner.y - letters.y);
    return {corner.x, corner.y, letters.width, letters.height};
}

/// Brings the potion hint: a miniboss hits hard while no potion is owned.
void hurtByAMiniboss(MapGame& game) {
    game.save().ConsumableStoreLocked = false;
    game.save().ConsumableData.at(DefConsumable::HEALTH_POTION_ID).NumOwned = 0;
    game.walk("b1,G");
    game.waitForTurn();
    game.hero().CurHp = 69;
    game.dealAndPlay("CAT");
}

void openQuests(MapGame& game) {
    for (const MortlinTutorialType mapHint : {QUESTS, INITIAL_STAGE_BUTTON, REMEMBER_TO_BUY_UPGRADES})
        game.save().markTutorialAsViewed(mapHint);
    game.openMap();
    game.clickToken("button_quests");
}

/// Where the hint's hero paints.
Rect hintHero(const MapGame& game) {
    return paintedArea(dynamic_cast<const Image&>(*game.findByPicture("mortlin_tutorial")));
}

/// The hint's frame, the hero beside it and its arrow.
std::vector<Rect> hintAreas(const MapGame& game) {
    std::vector<Rect> areas{hintCallout().boundsIn(nullptr), hintHero(game)};
    if (const std::optional<Rect> arrow = hintCallout().arrowBounds())
        areas.push_back(*arrow);
    return areas;
}

/// For the hints that come as a battle is played.
std::function<void(MapGame&)> inPlay(MortlinTutorialType hint, int stageId, const char* timeline) {
    return [=](MapGame& game) {
        game.setTimeline(stageId, timeline);
        game.startStage(stageId);
        game.hero().StatDamageMultiplier = 1000;
        game.playUntil([&] { return game.tutorial() == hint; });
    };
}

/// Wins the stages whose results bring up the hints before the shop's, and reads them.
void seeTheResultsHints(MapGame& game) {
    game.save().UpgradesStoreLocked = false;
    const auto winAndRead = [&](int stageId, StageStarType star, MortlinTutorialType hint) {
        game.forget(hint);
        game.win(stageId, star);
        game.waitFor("the hint", [&] { return game.tutorial() == hint; });
        game.closeTutorial();
    };
    winAndRead(1, StageStarType::FINISH_STAGE, MAP_BUTTON);
    MapGame::finishUpTo(3);
    winAndRead(3, StageStarType::TIME_LIMIT, RESULTS_STARS_CLICK);
    game.win(2, StageStarType::TIME_LIMIT);
}

void chooseFirstSlot(MapGame& game) {
    game.clickToken("button_start");
    game.clickNamed("saveSlot0");
}

void showBookHints(MapGame& game) {
    const auto equip = [&](int defId, int level, int xp) {
        DataBonusBook& book = game.save().BonusBookData.at(defId);
        book.Level = level;
        book.Xp = xp;
        book.IsUnlocked = true;
        if (game.save().numFreeBonusBookSlots() == 0)
            game.save().unlockBonusBookSlot();
        game.save().equipBonusBookInSlot(defId, game.save().firstEmptyBonusBookSlotIndex());
    };
    equip(1, 0, 0);
    equip(5, 4, Globals::GameData->getBonusBookLevelDef(5).RequiredXp - 1);
    game.walk("E1,E1,G");
    game.smite();
    game.waitForTurn();
    PopupManager::getInstance().showPopup(make<PopupAwardBookXp>(std::make_shared<PopupDataBase>()), true);
}

TEST(HintPlacement, EachHintPointsAtTheCentreOfWhatItExplainsAndLeavesItInSight) {
    const struct {
        const View& view;
        MortlinTutorialType hint;
        std::function<void(MapGame&)> bringUp;
        /// The hint tells the player to use the whole board.
        bool leavesTheBoardClear = false;
        /// His side leaves room for his whole body clear of the texts.
        bool heroClearOfTexts = false;
    } cases[] = {
        {DESKTOP, HOW_TO_PLAY, inPlay(HOW_TO_PLAY, 1, "E1,E1,G"), true},
        {SMALL, HOW_TO_PLAY, inPlay(HOW_TO_PLAY, 1, "E1,E1,G")},
        {WIDE, HOW_TO_PLAY, inPlay(HOW_TO_PLAY, 1, "E1,E1,G")},
        {SMALL, MERCHANT, inPlay(MERCHANT, 3, "E1,M,E1,G")},
        {SMALL, MINIBOSS_POTION, hurtByAMiniboss},
        {DESKTOP, MINIBOSS_POTION, hurtByAMiniboss},
        {SMALL, BOOK_XP_REWARD, showBookHints},
        {WIDE, PURCHASE_QUEST, openQuests, false, true},
        {TABLET, PURCHASE_QUEST, openQuests, false, true},
        {SMALL, RESULTS_STARS_CLICK,
         [](MapGame& game) {
             MapGame::finishUpTo(3);
             game.win(3, StageStarType::TIME_LIMIT);
         }},
        {SMALL, SWITCH_SAVE_FILES, chooseFirstSlot},
        {DESKTOP, SWITCH_SAVE_FILES, chooseFirstSlot},
        // After the results' earlier hints it points at the shop's button in the top strip. Beside its frame on the
        // right of the button, its hero, stepped down off the strip, would stand on the results' title, so it stands
        // below the button.
        {WIDE, STORE_BUTTON, seeTheResultsHints},
    };
    for (const auto& c : cases) {
        const MortlinTutorialType hint = c.hint;
        SCOPED_TRACE(fmt::format("hint {} on the {}", static_cast<int>(hint), c.view.name));
        MapGame game(c.view.options);
        game.forget(hint);
        c.bringUp(game);
        game.waitFor("the hint", [&] { return game.tutorial() == hint; });
        game.advance(GameDriver::SETTLE_SECONDS);

        const Callout& callout = hintCallout();
        const Rect frame = callout.boundsIn(nullptr);
        const Rect target = callout.origin()->boundsIn(nullptr);
        EXPECT_FALSE(overlaps(frame, target)) << "over its target";
        const std::optional<Point> tip = callout.arrowTip();
        const bool vertical = callout.side() == CalloutSide::Up || callout.side() == CalloutSide::Down;
        EXPECT_TRUE(tip) << "no arrow";
        if (tip)
            EXPECT_NEAR(vertical ? tip->x : tip->y, vertical ? target.center().x : target.center().y, 2);

        const Rect stage{0, 0, static_cast<double>(Constants::STAGE_WIDTH),
                         static_cast<double>(Constants::STAGE_HEIGHT)};
        const auto* picture = dynamic_cast<const Image*>(game.findByPicture("mortlin_tutorial"));
        ASSERT_NE(picture, nullptr);
        const Rect hero = picture->boundsIn(nullptr);
        EXPECT_EQ(hero.intersected(stage), hero) << "the hero steps off the stage";
        // He stands centred beside the hint, and on its right steps down only as far as the gem count's strip asks.
        const double centred = frame.center().y - hero.height / 2;
        const bool onTheRight = picture->scaleX() < 0;
        EXPECT_NEAR(hero.y, onTheRight ? std::max(centred, double(ScreenBase::HEADER_HEIGHT)) : centred, 1)
            << "the hero stands " << (onTheRight ? "right" : "left") << " of the frame at (" << frame.x << ", "
            << frame.y << ")";
        const Rect body = paintedArea(*picture);
        // What the hint weighs of him is what shows of him on either side: the face marked in his picture, and his
        // paint.
        const CmpMortlinTutorial& content = *ModalDialogManager::getInstance().tutorial();
        const Matrix toStage = content.matrixTo(nullptr);
        EXPECT_TRUE(sameArea(toStage.apply(content.hero().head()), faceOf(*picture))) << "his head";
        EXPECT_TRUE(sameArea(toStage.apply(content.hero().body()), body)) << "his body";
        EXPECT_FALSE(overlaps(body, target)) << "the hero stands on what the hint points at";
        if (const std::optional<Rect> arrow = callout.arrowBounds())
            EXPECT_FALSE(overlaps(body, *arrow)) << "the hero stands on the hint's arrow";
        if (c.heroClearOfTexts) {
            for (const Rect& text : textsBeside(callout))
                EXPECT_FALSE(overlaps(body, text.intersected(stage))) << "the hero stands on a text";
        }
        if (CurrentBattle::exists()) {
            // A touch of his feet is no harm.
            const Rect fighter = CurrentBattle::heroSprite().boundsIn(nullptr);
            const Rect upperHalf{fighter.x, fighter.y, fighter.width, fighter.height / 2};
            EXPECT_FALSE(overlaps(hero, upperHalf)) << "the hero stands on himself in the battle";
        }
        if (c.leavesTheBoardClear) {
            for (const LetterTile* tile : game.board().Tiles())
                EXPECT_FALSE(overlaps(frame, tile->boundsIn(nullptr))) << "over a letter";
        }

        // The merchant's line, for one, stands where it stands without the hint.
        std::vector<std::pair<WeakRef<Callout>, Rect>> others;
        for (Callout* other : game.findAll<Callout>([&](Callout& each) { return &each != &callout; }))
            others.emplace_back(other, other->boundsIn(nullptr));
        EXPECT_EQ(others.empty(), hint != MERCHANT);
        game.closeTutorial();
        game.step();
        for (const auto& [other, place] : others)
            EXPECT_EQ(other->boundsIn(nullptr), place) << "another callout moved as the hint closed";
    }
}

TEST(HintPlacement, TheNameOfAnEnemysSkillGivesWayToAHintOrTheHelpWhoseTargetItWouldCover) {
    const struct {
        const View& view;
        /// Where it names the skill over the enemy's head, the crystals of the top row lie clear of it.
        bool nameStaysInSight;
    } cases[] = {{SMALL, false}, {WIDE, true}, {DESKTOP, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view.name);
        MapGame game(c.view.options);
        game.forget(TILE_CRYSTAL);
        game.spellTheWordThatBringsCrystals();
        game.submitWord();
        // The crystals come as the top row refills, and the enemy acts while the hint is read.
        game.waitFor("the hint", [&] { return game.tutorial() == TILE_CRYSTAL; });
        game.waitForState(StateType::ENEMY_ACT);
        game.step();
        const Rect crystal = hintCallout().origin()->boundsIn(nullptr);
        const CmpEnemySkill* name = game.find<CmpEnemySkill>();
        EXPECT_EQ(name != nullptr, c.nameStaysInSight);
        if (name)
            EXPECT_FALSE(overlaps(name->boundsIn(nullptr), crystal));

        // Nor does it hide what the help explains, and it is back once the help is left.
        game.closeTutorial();
        game.step();
        ASSERT_EQ(game.battle().currentStateId(), StateType::ENEMY_ACT);
        ASSERT_NE(game.find<CmpEnemySkill>(), nullptr);
        game.tap(CurrentBattle::hud().helpButton());
        game.advance(GameDriver::SETTLE_SECONDS);
        EXPECT_EQ(game.find<CmpEnemySkill>(), nullptr);
        game.tapToken("button_exit_help");
        EXPECT_NE(game.find<CmpEnemySkill>(), nullptr);
    }
}

TEST(HintPlacement, AHintHoldsStillWhileTheEnemyActsBeneathItAndTheNameOfItsSkillGivesWayToIt) {
    const struct {
        const View& view;
        MortlinTutorialType hint;
        /// The enemy's one skill, where it is not its plain blow.
        std::optional<DefEnemySkill> skill;
        /// No part of the hint lies over the name, which stays in sight.
        bool nameShows;
    } cases[] = {
        // The numbers of the blow fly beneath the crystal's hint, where every place cuts one of the texts.
        {DESKTOP, TILE_CRYSTAL, {}, true},
        // The skill is named before the spikes come, and the hint then stands over its name.
        {SMALL, TILE_SPIKE, skill(EnemySkillType::CREATE_ROW_TILES_BG_TYPE, static_cast<int>(TileBgType::SPIKE), 2, 2),
         false},
        // Down by the board's lowest row, the hint and its hero leave the name over the enemy's head alone.
        {TABLET, TILE_WHIRLWIND,
         skill(EnemySkillType::CREATE_ROW_TILES_BG_TYPE, static_cast<int>(TileBgType::WHIRLWIND), 2, 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("hint {} on the {}", static_cast<int>(c.hint), c.view.name));
        MapGame game(c.view.options);
        game.save().CrystalsUnlocked = c.hint == TILE_CRYSTAL;
        game.forget(c.hint);
        if (c.skill)
            Globals::GameData->mEnemyDefs.at(1).SkillDefs = {*c.skill};
        game.walk("E1,E1,G");
        game.waitForTurn();
        game.hero().StatBaseCrystalSpawnChance = c.hint == TILE_CRYSTAL ? 100 : 0;
        game.hero().StatDamageMultiplier = 0.01;
        game.setBoard("CATSE ROUND LIMPB");
        game.spellWord("CAT");
        game.submitWord();
        game.waitFor("the hint", [&] { return game.tutorial() == c.hint; });
        // It follows its tile as long as that falls into place.
        Rect target;
        game.waitFor("its target to come to rest",
                     [&] { return std::exchange(target, hintCallout().origin()->boundsIn(nullptr)) == target; });

        const auto placeOf = [] {
            const Rect frame = hintCallout().boundsIn(nullptr);
            return fmt::format("({}, {})", frame.x, frame.y);
        };
        std::vector<std::string> places{placeOf()};
        int framesUnderTheHint = 0;
        int framesNamed = 0;
        bool enemyActed = false;
        game.waitFor("the enemy's turn to end", [&] {
            if (placeOf() != places.back())
                places.push_back(placeOf());
            const CmpEnemySkill* name = game.find<CmpEnemySkill>();
            framesNamed += name ? 1 : 0;
            if (name && std::ranges::any_of(hintAreas(game),
                                            [&](const Rect& area) { return overlaps(name->boundsIn(nullptr), area); }))
                ++framesUnderTheHint;
            enemyActed = enemyActed || game.state() == StateType::ENEMY_ACT;
            return enemyActed && game.state() == StateType::SPELLING_WORD;
        });
        EXPECT_EQ(places.size(), 1) << "the hint moved while it was read: "
                                    << fmt::format("{}", fmt::join(places, " to "));
        EXPECT_EQ(framesUnderTheHint, 0) << "the name of the skill lay under the hint";
        EXPECT_EQ(framesNamed > 0, c.nameShows) << "the skill was named in " << framesNamed << " frames";
    }
}

TEST(HintPlacement, TheNameOfAnEnemysSkillGivesWayToAHintsHeroOrArrowInTheFrameThatItComesOverIt) {
    // The name stands at (112, 130, 190 x 40), and a hint points up at a button that moves, as a falling tile does,
    // from below the name to where only one part of the hint lies over it.
    const struct {
        const char* part;
        Rect from;
        Rect to;
        std::function<std::optional<Rect>(const MapGame&)> area;
    } cases[] = {
        // By the stage's edge the hero stands on the frame's right, stepped down off the top strip below the frame.
        {"hero", {15, 280, 30, 30}, {15, 140, 30, 30}, [](const MapGame& game) { return hintHero(game); }},
        // Beside so narrow a target the arrow reaches over the name.
        {"arrow", {99, 280, 10, 10}, {99, 140, 10, 10}, [](const MapGame&) { return hintCallout().arrowBounds(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        MapGame game(SMALL.options);
        Globals::GameData->mEnemyDefs.at(1).SkillDefs = {skill(EnemySkillType::DO_NOTHING)};
        game.walk("E1,E1,G");
        game.waitForTurn();
        game.hero().StatDamageMultiplier = 0.01;
        game.setBoard("CATSE ROUND LIMPB");
        game.spellWord("CAT");
        game.submitWord();
        game.waitFor("the enemy to name its skill", [&] { return game.find<CmpEnemySkill>() != nullptr; });
        const Rect name = game.find<CmpEnemySkill>()->boundsIn(nullptr);
        const Ref<Button> target = make<Button>();
        target->setSize(c.from.width, c.from.height);
        target->setPosition(c.from.x, c.from.y);
        stage().addChild(target);
        game.forget(GEM_SACK);
        ASSERT_TRUE(ModalDialogManager::getInstance().showMortlinTutorial(GEM_SACK, target.get(), CalloutSide::Up));
        game.step();
        ASSERT_NE(game.find<CmpEnemySkill>(), nullptr) << "the hint opened over the name";

        target->setPosition(c.to.x, c.to.y);
        game.step();
        const std::vector<Rect> over = hintAreas(game);
        ASSERT_EQ(std::ranges::count_if(over, [&](const Rect& area) { return overlaps(area, name); }), 1);
        ASSERT_TRUE(c.area(game) && overlaps(*c.area(game), name)) << "the " << c.part << " lies elsewhere";
        ASSERT_FALSE(overlaps(target->boundsIn(nullptr), name));
        EXPECT_TRUE(game.find<CmpEnemySkill>() == nullptr) << "the name lay under the hint's " << c.part;
    }
}

TEST(HintPlacement, TheHeroTakesTheSideWhereHeStandsOnTheLeast) {
    // Worst is the hint's target or arrow, then the battle's hero where no popup's window hides him, then a text
    // under the face marked in his picture, then one under the rest of him. Each hint points up at a button; the
    // battle's hero stands by the stage's left edge, about (30, 40, 100 x 110) as he sways.
    struct Standing {
        bool onFighter = false;
        bool onTarget = false;
        bool faceOnText = false;
    };
    const struct {
        const char* name;
        Rect target;
        /// A popup's window hides the battle, with its hero and its texts.
        bool hidden;
        /// Where texts lie, by their letters' top left corner.
        std::vector<Point> texts;
        bool onTheLeft;
        /// What he then stands on.
        Standing standing;
    } cases[] = {
        {"on the left he would stand on the battle's hero", {212, 121, 30, 30}, false, {}, false, {}},
        {"the battle's hero is behind a popup", {212, 121, 30, 30}, true, {}, true, {.onFighter = true}},
        // Stepped down off the top strip on the right, he would stand on the target beside the arrow.
        {"on the right he would stand on the target", {335, 120, 40, 40}, false, {}, true, {.onFighter = true}},
        {"on the right his face is on a text", {212, 121, 30, 30}, false, {{400, 70}}, false, {.faceOnText = true}},
        // On the left the text lies under the top corner of his picture, beside his face; on the right just under his
        // chin, below the middle of the picture.
        {"on the left a text lies beside his face", {315, 222, 30, 30}, true, {{105, 114}, {400, 167}}, true, {}},
        // One text under his face on the left outweighs two under the rest of him on the right.
        {"on the left his face is on a text", {212, 121, 30, 30}, true, {{60, 40}, {380, 120}, {440, 130}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapGame game(SMALL.options);
        game.walk("E1,E1,G");
        game.waitForTurn();
        if (c.hidden) {
            const Ref<PopupBase> window = make<PopupBase>();
            window->setSize(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
            PopupManager::getInstance().showPopup(window, true);
            game.advance(GameDriver::SETTLE_SECONDS);
        }
        std::vector<Rect> texts;
        for (const Point& corner : c.texts)
            texts.push_back(addText(corner));
        const Ref<Button> target = make<Button>();
        target->setSize(c.target.width, c.target.height);
        target->setPosition(c.target.x, c.target.y);
        stage().addChild(target);
        game.forget(GEM_SACK);
        ASSERT_TRUE(ModalDialogManager::getInstance().showMortlinTutorial(GEM_SACK, target.get(), CalloutSide::Up));
        game.advance(GameDriver::SETTLE_SECONDS);

        const auto& picture = dynamic_cast<const Image&>(*game.findByPicture("mortlin_tutorial"));
        const Rect body = paintedArea(picture);
        const Rect fighter = CurrentBattle::heroSprite().boundsIn(nullptr);
        const std::optional<Rect> arrow = hintCallout().arrowBounds();
        const Rect face = faceOf(picture);
        EXPECT_EQ(picture.scaleX() > 0, c.onTheLeft) << "on the frame's left";
        EXPECT_EQ(overlaps(body, {fighter.x, fighter.y, fighter.width, fighter.height / 2}), c.standing.onFighter)
            << "on the battle's hero";
        EXPECT_EQ(overlaps(body, target->boundsIn(nullptr)) || (arrow && overlaps(body, *arrow)), c.standing.onTarget)
            << "on the hint's target or arrow";
        EXPECT_EQ(std::ranges::any_of(texts, [&](const Rect& text) { return overlaps(face, text); }),
                  c.standing.faceOnText)
            << "his face on a text";
    }
}

} // namespace
} // namespace runevale
