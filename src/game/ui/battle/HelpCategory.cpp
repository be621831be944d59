/*
 * Turns a help category and an id into the text for the player. describe() picks a localized token
 * or a record's own description, with the settings of the running battle choosing between
 * variants, and helpText() finishes the result. The game data and the settings must be loaded
 * before a call, and status effects also need the battle's HUD.
 */
#include "game/ui/battle/HelpCategory.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "framework/DefDataManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpStatusEffectIcon.h"
#include "game/ui/battle/StatusEffectManager.h"

#include <fmt/format.h>

namespace runevale {

namespace {

// The remaining amount is in seconds in real time and in turns otherwise. It stays 0 if the effect
// has no active icon.
std::string describeStatusEffect(const std::string& token, int statusEffectDefId) {
    int remaining = 0;
    for (const CmpStatusEffectIcon* icon : CurrentBattle::hud().statusEffectMgr()->activeStatusIcons())
        if (icon->statusEffectDef().DefId == statusEffectDefId)
            remaining = Globals::CurrentGameSettings->RealTime ? icon->timeRemainingS() : icon->currentValue();
    const DefStatusEffect& def = Globals::GameData->getStatusEffectDef(statusEffectDefId);
    return Localize(token, {{"[name]", def.name()}, {"[effect]", def.description()}, {"[remaining]", remaining}});
}

std::string describe(HelpCategory category, int helpId) {
    // TILE_CRYSTAL, for example, gives "help_category_12", so renumbering a category would make it
    // ask for another text.
    const std::string token = fmt::format("help_category_{}", static_cast<int>(category));
    const DefDataManager& data = *Globals::GameData;
    const GameSettings& settings = *Globals::CurrentGameSettings;
    switch (category) {
    case HelpCategory::OBSTACLE_ENEMY_HUD: return Localize(token + (settings.RealTime ? "_realtime" : "_turnbased"));
    // Spells and potions bring their own text and ignore the token. The id has to be that of a
    // record, so NO_HELP_ID does not fit here.
    case HelpCategory::SWAP_SPELL: return data.getSpellDef(helpId).description();
    case HelpCategory::POTIONS: return data.getConsumableDef(helpId).description();
    case HelpCategory::TILE_CRYSTAL: {
        const DefCrystal& crystal = data.getCrystalDef(helpId);
        return Localize(token, {{"[name]", crystal.name()}, {"[effect]", crystal.effectDesc()}});
    }
    case HelpCategory::STATUS_EFFECTS: return describeStatusEffect(token, helpId);
    // The id selects both parts: 3 asks for "special_tile_type_name_3" and
    // "special_tile_type_desc_3".
    case HelpCategory::TILE_SPECIAL_TYPE:
        return Localize(token, {{"[name]", Localize(fmt::format("special_tile_type_name_{}", helpId))},
                                {"[desc]", Localize(fmt::format("special_tile_type_desc_{}", helpId))}});
    case HelpCategory::ENEMY_PROGRESS_BAR:
        // Every mode other than the story gets the endless text.
        return Localize(token + (settings.GameMode == GameModeType::STORY ? "_story" : "_endless"));
    case HelpCategory::CHALLENGE_INFO:
        // With id 2 the token becomes "help_category_25_2".
        return Localize(fmt::format("{}_{}", token, helpId), {{"[desc]", settings.StageDef->challengeDetails()}});
    case HelpCategory::PLATINUM_STAR_INFO: return Localize(token, {{"[desc]", settings.StageDef->platinumDesc()}});
    default: return Localize(token);
    }
}

} // namespace

// All categories pass through the replacement here, so a new case in describe() needs no call of
// its own.
std::string helpText(HelpCategory category, int helpId) {
    return Utils::replaceClickText(describe(category, helpId));
}

} // namespace runevale
