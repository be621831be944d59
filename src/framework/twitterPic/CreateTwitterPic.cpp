/*
 * Draws a still picture of the battle's best word and writes the message for it. createPic stacks
 * everything on a strip of background tiles: enemy at the right, title and logo at the top, hero
 * at the left, then the word below the title and the damage text above the word. The strip is
 * measured before anything is added, so the helpers place their parts against the bare background.
 * The finished tree is rendered to a bitmap and disposed.
 */
#include "framework/twitterPic/CreateTwitterPic.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextSprite.h"
#include "engine/skeleton/WorldClock.h"
#include "framework/DefDataManager.h"
#include "framework/twitterPic/TwitterLetterTile.h"
#include "framework/ui/UiTheme.h"
#include "game/CurrentBattle.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationRenderer.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/BestWordData.h"
#include "game/tiles/TileLooks.h"
#include "game/ui/Pictures.h"
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"

namespace runevale {
namespace {

constexpr int NUM_BACKGROUND_TILES = 3;
constexpr double MARGIN = 15;
constexpr double ENEMY_BOTTOM_GAP = 7;
constexpr double HERO_BOTTOM_GAP = 9;
constexpr double HERO_SIDE_GAP = 35;
// The broad character needs less room behind her.
constexpr int BROAD_CHARACTER_ID = 2;
constexpr double BROAD_HERO_SIDE_GAP = 5;
constexpr double POSE_SECONDS = 1;

constexpr int LONGEST_SHORT_WORD = 6;
constexpr double SHORT_WORD_SCALE = 0.65;
constexpr double LONGEST_WORD_SCALE = 0.4;
constexpr double ROW_GAP = 5;
// Extra distance below the title for words over the short limit, whose row is drawn smaller.
constexpr double LONG_WORD_DROP = 3;
constexpr double DAMAGE_TEXT_WIDTH = 150;

/// From this density on the picture is made at half of it.
constexpr double HALVED_CONTENT_SCALE = 3.99;

const BestWordData& bestWord() {
    return *Globals::GameSceneInstance->BestWordInfo;
}

const DefEnemy& enemyOf(const BestWordData& word) {
    const DefDataManager& data = *Globals::GameData;
    // The enemy's type picks the lookup for its id. NORMAL leaves the switch and takes the general
    // one at the end.
    switch (word.EnemyType) {
    case EnemyType::MINIBOSS: return data.getMinibossDef(word.EnemyDefId);
    case EnemyType::BOSS: return data.getBossDef(word.EnemyDefId);
    case EnemyType::CHALLENGE: return data.getChallengeEnemyDef(word.EnemyDefId);
    case EnemyType::NORMAL: break;
    }
    return data.getEnemyDef(word.EnemyDefId);
}

void addEnemy(Sprite& picture, const Rect& strip) {
    // The first idle texture is enough, as the picture does not move.
    const Ref<Image> enemy = picture.add<Image>(enemyOf(bestWord()).getIdleTextures().at(0));
    // Keeps the enemy's right edge MARGIN away from the strip's: on a strip 400 wide, an enemy 100
    // wide gets x = 400 - 100 - 15 = 285.
    enemy->setPosition(toInt(strip.width - enemy->width() - MARGIN),
                       toInt(strip.height - ENEMY_BOTTOM_GAP - enemy->height()));
}

void addHero(Sprite& picture, const Rect& strip) {
    const Ref<MortlinShopkeeperRig> hero = picture.add<MortlinShopkeeperRig>(false);
    hero->playAnimation(PlayerAnimationType::ATTACK_TWITTER);
    const bool isBroad = Globals::GameData->getEquippedCharacterDef().DefId == BROAD_CHARACTER_ID;
    // A hero 80 wide stands at x = 15 + 80 + 35 = 130, or at 100 for the broad character. Unlike
    // the enemy's, the y does not subtract the height.
    hero->setPosition(toInt(MARGIN + hero->width() + (isBroad ? BROAD_HERO_SIDE_GAP : HERO_SIDE_GAP)),
                      toInt(strip.height - HERO_BOTTOM_GAP));
    // The animation has only just been started, so the clock is moved on at once for the drawing
    // to catch a later pose than the first.
    worldClock().advanceTime(POSE_SECONDS);
}

/// Returns the row's top.
double addWord(Sprite& picture, const Rect& strip, double titleBottom) {
    const BestWordData& word = bestWord();
    const Ref<TileLooks> looks = make<TileLooks>(Globals::LetterTilesTextureAtlas);
    const Ref<Sprite> row = picture.add<Sprite>();
    // Tiles are laid side by side at full size, and the row is scaled as a whole afterwards.
    for (int index = 0; index < word.NumLetters; ++index)
        row->add<TwitterLetterTile>(*looks, word.TileData.at(index))->setX(index * looks->tileSize());

    const bool isLong = word.NumLetters > LONGEST_SHORT_WORD;
    const double shareOfBoard = word.NumLetters / static_cast<double>(word.TileData.size());
    // Up to six letters the scale stays 0.65. Longer words shrink evenly towards 0.4, which is
    // reached when the word uses all of TileData: with 8 letters out of 16 entries the share is
    // 0.5 and the scale 0.525.
    row->setScale(isLong ? Utils::lerp(SHORT_WORD_SCALE, LONGEST_WORD_SCALE, shareOfBoard) : SHORT_WORD_SCALE);
    // Placed after scaling, so that the width read for centring is the final one.
    row->setPosition(centeredIn(strip.width, row->width()),
                     toInt(titleBottom + ROW_GAP + (isLong ? LONG_WORD_DROP : 0)));
    return row->y();
}

void addDamage(Sprite& picture, const Rect& strip, double rowTop) {
    const std::string text = Localize("twitter_best_word_damage", {{"[damage]", bestWord().WordDamage}});
    const Ref<TextSprite> damage = Globals::Theme->createBitmapFontSprite(text, DAMAGE_TEXT_WIDTH, Align::Left);
    // The text ends ROW_GAP above the row: with the row's top at 100 and a text 20 high, y is 100
    // - 5 - 20 = 75.
    damage->setPosition(centeredIn(strip.width, damage->width()), toInt(rowTop - ROW_GAP - damage->height()));
    picture.addChild(damage);
}

} // namespace

Bitmap CreateTwitterPic::createPic() {
    const Ref<Sprite> picture =
        CurrentBattle::location().locationRenderer()->getRandomTilesAsSprite(NUM_BACKGROUND_TILES);
    const Rect strip = picture->localBounds();
    addEnemy(*picture, strip);

    const Ref<Image> title = picture->add<Image>(battlePicture("twitter_game_title"));
    title->setPosition(MARGIN, MARGIN);
    const Ref<Image> logo = picture->add<Image>(battlePicture("twitter_company_logo"));
    logo->setPosition(toInt(strip.width - logo->width() - MARGIN), MARGIN);

    addHero(*picture, strip);
    // addWord runs first, as an argument, because the damage text is placed from the top it
    // returns.
    addDamage(*picture, strip, addWord(*picture, strip, title->bounds().bottom()));

    const double density = stage().contentScale();
    // The bounds are taken anew, as the added parts may reach past the strip. A density of 4 is
    // drawn at 2, while 3 stays 3.
    Bitmap bitmap =
        stage().drawToBitmap(*picture, picture->localBounds(), density >= HALVED_CONTENT_SCALE ? density / 2 : density);
    picture->dispose();
    return bitmap;
}

std::string CreateTwitterPic::getTweetMessage() {
    // Reads the same best word as the picture, so the two agree as long as it does not change
    // between the calls.
    const BestWordData& word = bestWord();
    return Localize("twitter_best_word_tweet",
                    {{"[word]", word.Word}, {"[damage]", word.WordDamage}, {"[enemy_name]", enemyOf(word).fullName()}});
}

} // namespace runevale
