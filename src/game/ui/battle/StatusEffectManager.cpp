/*
 * Keeps one icon for each defined effect, built in advance and reused, and a separate list of the
 * running ones in the order they began. Adding an effect and advancing the effects both change
 * that list and then restack the column. Pausing stops the countdowns and the fades together.
 */
#include "game/ui/battle/StatusEffectManager.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/display/Texture.h"
#include "framework/DefDataManager.h"
#include "game/ui/battle/CmpStatusEffectIcon.h"

namespace runevale {

namespace {

constexpr int ICON_GAP = 3;

} // namespace

// The width of the damage icon stands for all icons, and stackIcons() uses it as the row height
// too.
StatusEffectManager::StatusEffectManager()
    : mIconWidth(Globals::GameData->getStatusEffectDef(StatusEffectType::DAMAGE_INCREASE).getTexture()->width()) {
    setTouchable(false);
    for (const auto& [id, def] : Globals::GameData->getStatusEffectDefs())
        mPool[id] = add<CmpStatusEffectIcon>(def);
    stackIcons();
}

void StatusEffectManager::addStatusEffect(int statusEffectDefId, int numTurns) {
    const Ref<CmpStatusEffectIcon>& icon = mPool.at(Globals::GameData->getStatusEffectDef(statusEffectDefId).DefId);
    // Read before reset(), which makes the icon active. A renewed effect thus keeps its place and
    // is not listed twice.
    const bool wasActive = icon->active();
    icon->reset(numTurns);
    if (!wasActive)
        mActiveStatusIcons.push_back(icon);
    stackIcons();
}

template <class Step>
void StatusEffectManager::advanceEffects(Step step) {
    // Turns used during a pause are dropped, not made up later.
    if (mPaused)
        return;
    // By index, since an effect that expires calls back into the battle.
    for (std::size_t i = 0; i < mActiveStatusIcons.size();) {
        if (const Ref<CmpStatusEffectIcon> icon = mActiveStatusIcons[i]; step(*icon)) {
            // Removed by value, as a callback may have shifted the list. The index then stays,
            // because the next icon has moved into this place.
            std::erase(mActiveStatusIcons, icon);
            stackIcons();
        } else {
            ++i;
        }
    }
}

void StatusEffectManager::updateTurnBased(int statusEffectDefId) {
    advanceEffects([&](CmpStatusEffectIcon& icon) { return icon.updateTurnBased(statusEffectDefId); });
}

void StatusEffectManager::updateRealTime(double elapsed) {
    advanceEffects([&](CmpStatusEffectIcon& icon) { return icon.updateRealTime(elapsed); });
}

void StatusEffectManager::stackIcons() {
    // Goes through the whole pool so that expired icons are hidden too. With icons 30 wide, the
    // active ones stand at y = 0, 33 and 66.
    for (const auto& [id, icon] : mPool)
        icon->setVisible(icon->active());
    for (int place = 0; CmpStatusEffectIcon * icon : mActiveStatusIcons)
        icon->setY(place++ * (mIconWidth + ICON_GAP));
}

void StatusEffectManager::pause(bool paused) {
    // A repeated call with the same state ends here, so no fade is removed or added twice.
    if (std::exchange(mPaused, paused) == paused)
        return;
    for (CmpStatusEffectIcon* icon : mActiveStatusIcons)
        icon->pause(paused);
}

void StatusEffectManager::onDispose() {
    Utils::logInfo("StatusEffectManager.dispose() doing clean up...");
}

} // namespace runevale
