/*
 * Builds a character sheet once and refills it for each character shown. The constructor only
 * stores its arguments; initialize creates the fixed controls, and showCharacter then fills them
 * from a temporary Player made for the current item. The side buttons move mPremiumItemDef to a
 * neighbour and call showCharacter again. The book boxes are not refilled, because they depend on
 * the slot index and not on the character.
 */
#include "game/ui/dialogs/DialogCharacterDetails.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"
#include "framework/DefDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/Player.h"
#include "game/ui/StatsGroup.h"
#include "game/ui/WindowParts.h"
#include "game/ui/dialogs/CmpCharacterDetailsBook.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double SHEET_HEIGHT = 260;
constexpr double EDGE_GAP = 20;
constexpr Size NAME_PLATE{100, 25};
constexpr double NAME_INSET = 3;
constexpr Size STATS_PANEL{280, 115};
// With these sizes the stats panel spans 50 to 165, and the row of 70 high book boxes starts at
// 170, which leaves 5 between them.
constexpr double STATS_PANEL_Y = EDGE_GAP + NAME_PLATE.height + 5;
constexpr Point HERO_INSET{54, 7};
constexpr Point HP_ICON{162, 57};
constexpr double HP_BAR_GAP = 4;
constexpr double COLUMN_WIDTH = 100;
constexpr double VALUES_OFFSET = 62;
constexpr double BOOK_GAP = 3;
constexpr double CLOSE_BUTTON_SIZE = 35;
constexpr double CLOSE_BUTTON_Y = 14;
constexpr double CLOSE_BUTTON_SIDE_GAP = 16;
constexpr Size SWITCH_BUTTON{30, 80};
constexpr double SWITCH_BUTTON_SIDE_GAP = 15;

// The bar grows with the hit points, so that characters can be compared at a glance.
constexpr double SHORTEST_HP_BAR = 45;
constexpr double LONGEST_HP_BAR = 120;
// Sets the scale of the bar and is not a limit: nothing clamps a higher value, which would give a
// bar longer than LONGEST_HP_BAR.
constexpr double HIGHEST_POSSIBLE_HP = 600;

// Turns the hero's values into named lines for the two text columns.
StatsGroup statsOf(const Player& hero) {
    const int potionHealing = Globals::GameData->getConsumableDef(DefConsumable::HEALTH_POTION_ID).EffectValue;
    StatsGroup stats;
    // The order matters: each value gets its name from its place in this list, the first from
    // character_sheet_stat_1, the second from character_sheet_stat_2. Moving or inserting a line
    // means renumbering the texts as well.
    for (const std::string& value : {
             // Shown as a share of normal damage, so an increase of 15 reads 115%.
             fmt::format("{}%", 100 + hero.StatDamageIncrease),
             fmt::format("{}%", hero.StatCriticalChance),
             fmt::format("{}%", hero.StatCriticalDamagePercent),
             fmt::format("{}", hero.StatReduceDamageFromEnemy),
             fmt::format("{:.2f}%", hero.StatEvasionChance),
             fmt::format("{}", hero.StatPotionBonusHealAmount + potionHealing),
             fmt::format("{:.2f}%", hero.StatBaseCrystalSpawnChance),
         })
        stats.addEntry(Localize(fmt::format("character_sheet_stat_{}", stats.numEntries() + 1)), value);
    return stats;
}

} // namespace

DialogCharacterDetails::DialogCharacterDetails(const DefPremiumItem& premiumItemDef, bool allowSwitchCharacters,
                                               Callback<> onClosedCB)
    : mPremiumItemDef(&premiumItemDef), mAllowSwitchCharacters(allowSwitchCharacters),
      mOnClosedCB(std::move(onClosedCB)) {}

void DialogCharacterDetails::initialize() {
    // Without switch buttons the window gives up their width on both sides, 60 in all.
    const double width = LayoutConstants::QUEST_WIDTH - (mAllowSwitchCharacters ? 0 : 2 * SWITCH_BUTTON.width);
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame1(width, SHEET_HEIGHT));
    centerAcross(*addPanelBackground(*this, NAME_PLATE.width, NAME_PLATE.height), *this, EDGE_GAP);
    mNameLabel = addLabel(*this, {});
    addStatsPanel();
    addBookBoxes();
    if (mAllowSwitchCharacters) {
        addSwitchButton(-1);
        addSwitchButton(1);
    }

    const Ref<Button> closeButton = add<Button>("ButtonClose");
    closeButton->setName("sheet_close");
    closeButton->SoundName = "menu_close";
    closeButton->setSize(CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE);
    closeButton->setPosition(width - CLOSE_BUTTON_SIZE - (mAllowSwitchCharacters ? CLOSE_BUTTON_SIDE_GAP : EDGE_GAP),
                             CLOSE_BUTTON_Y);
    closeButton->addEventListener(Event::TRIGGERED, {this, &DialogCharacterDetails::closeClickedCB});

    // The rig was made in addStatsPanel, but it joins the children only now, after the panel, the
    // boxes and the buttons.
    addChild(mHero);
    // Comes last because it writes to the labels and the rig and places the bar by the icon, all
    // of which must exist.
    showCharacter();
}

void DialogCharacterDetails::addStatsPanel() {
    const Ref<NineSliceImage> panel = addPanelBackground(*this, STATS_PANEL.width, STATS_PANEL.height);
    centerAcross(*panel, *this, STATS_PANEL_Y);

    mHero = make<MortlinShopkeeperRig>(false);
    mHero->setPosition(panel->x() + HERO_INSET.x, panel->bounds().bottom() - HERO_INSET.y);

    // The icon has a fixed x, unlike the centred panel. A window narrower by 60 moves the panel 30
    // to the left, so the icon is moved by one button width to keep its place on it.
    mHpIcon = addThemePicture(*this, "icon_enemy_hp");
    mHpIcon->setPosition(HP_ICON.x - (mAllowSwitchCharacters ? 0 : SWITCH_BUTTON.width), HP_ICON.y);

    mStatNames = addLabel(*this, {}, "DescriptionSmallLabel");
    mStatNames->setPosition(mHpIcon->x(), mHpIcon->bounds().bottom() + 2);
    mStatValues = addLabel(*this, {}, "DescriptionSmallLabel");
    // The values end 162 to the right of where the names start. Being right aligned, short values
    // leave the left of their column free for names longer than 62.
    mStatValues->setWidth(COLUMN_WIDTH);
    mStatValues->setAlign(Align::Right);
    mStatValues->setPosition(mStatNames->x() + VALUES_OFFSET, mStatNames->y());
}

void DialogCharacterDetails::addBookBoxes() {
    const Ref<Sprite> row = add<Sprite>();
    for (int slot = 0; slot < Constants::MAX_BONUS_BOOK_SLOTS; ++slot)
        row->add<CmpCharacterDetailsBook>(slot)->setX(slot * (CmpCharacterDetailsBook::BOX_WIDTH + BOOK_GAP));
    // The row gets its size from its boxes, so it can be centred only after they are added.
    centerAcross(*row, *this, SHEET_HEIGHT - EDGE_GAP - row->height());
}

void DialogCharacterDetails::addSwitchButton(int step) {
    const bool isNext = step > 0;
    const Ref<Button> button = add<Button>();
    button->setName(isNext ? "sheet_next" : "sheet_previous");
    button->setSize(SWITCH_BUTTON.width, SWITCH_BUTTON.height);
    button->setIcon(themePicture(isNext ? "button_hide_icon_shown" : "button_hide_icon_hidden"));
    centerDown(*button, *this,
               isNext ? ownWidth() - SWITCH_BUTTON_SIDE_GAP - SWITCH_BUTTON.width : SWITCH_BUTTON_SIDE_GAP);
    button->addEventListener(Event::TRIGGERED, {this, [this, step] { switchCharacter(step); }});
}

// Shows the character of mPremiumItemDef. The Player lives only for this call; texts, bar and rig
// take what they need from it here.
void DialogCharacterDetails::showCharacter() {
    Player hero;
    hero.initializeCharacter(true, mPremiumItemDef);

    mNameLabel->setText(mPremiumItemDef->getName());
    // Each name has its own width, so it is centred anew after the text changes.
    centerAcross(*mNameLabel, *this, EDGE_GAP + NAME_INSET);
    const StatsGroup stats = statsOf(hero);
    mStatNames->setText(stats.statNames());
    mStatValues->setText(stats.statValues());
    showHitPoints(hero);
    mHero->setCharacterDef(hero.characterDef());
    mHero->playAnimation(PlayerAnimationType::IDLE);
}

// The bar's width is given to its constructor, so each character gets a new bar and the previous
// one is disposed of first.
void DialogCharacterDetails::showHitPoints(const Player& hero) {
    // With 200 hit points the width is 45 + 75 * 200 / 600 = 70, and with 600 it is 120.
    const int width = toInt(SHORTEST_HP_BAR + (LONGEST_HP_BAR - SHORTEST_HP_BAR) * hero.MaxHp / HIGHEST_POSSIBLE_HP);
    mHpBar.disposeAndReset();
    mHpBar = add<ProgressBarHorizontal>(hero.CurHp, hero.MaxHp, ProgressBarSize::LARGE, ProgressBarFillColor::RED,
                                        width, true, Globals::Theme->Atlas);
    mHpBar->setPosition(mHpIcon->bounds().right() + HP_BAR_GAP, mHpIcon->y());
}

// Steps through the premium items that are characters, in the order of the game data, and wraps at
// both ends.
void DialogCharacterDetails::switchCharacter(int step) {
    DefList<DefPremiumItem> characters;
    for (const auto& [id, def] : Globals::GameData->getPremiumItemDefs())
        if (def.PremiumItemType == PremiumItemTypeName::CHARACTER)
            characters.push_back(&def);
    // Compares addresses, so the current definition must be the game data's own object and not a
    // copy.
    const auto position = std::ranges::find(characters, mPremiumItemDef) - characters.begin();
    const auto count = std::ssize(characters);
    // Adding count keeps the left side of % from going negative: with 4 characters, -1 from
    // position 0 gives (0 - 1 + 4) % 4 = 3, the last one.
    mPremiumItemDef = characters[(position + step + count) % count];
    showCharacter();
}

void DialogCharacterDetails::closeClickedCB() {
    // The member is emptied before the call, so the callback cannot run twice. It runs while the
    // sheet is still up.
    std::exchange(mOnClosedCB, {})();
    ModalDialogManager::getInstance().closeDialog();
}

} // namespace runevale
