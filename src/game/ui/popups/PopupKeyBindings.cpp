/*
 * Shows one row per battle action above three buttons, and binds keys by arming a row and then
 * waiting for a key press. The action number is the index into both mKeyCodes and mRows, so a
 * change to one has to be carried over to the other. A row click arms an action, keyDownCB
 * consumes the next usable key, and each button first calls cancelRebinding so that no action
 * stays armed behind it.
 */
#include "game/ui/popups/PopupKeyBindings.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/Label.h"
#include "engine/display/InputEvents.h"
#include "engine/display/NineSliceImage.h"
#include "engine/runtime/KeyCode.h"
#include "engine/runtime/Runtime.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/KeyBinding.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/CmpKeyBinding.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int FIRST_ROW_Y = 50;
constexpr int GAP = 5;

} // namespace

PopupKeyBindings::PopupKeyBindings(std::shared_ptr<PopupDataBase> popupData)
    : PopupBase(std::move(popupData)), mKeyCodes(Globals::PlayerData->ActiveGameSave->KeyBindings) {
    // Held from construction until onDispose clears it.
    Globals::DisableKeys = true;
}

void PopupKeyBindings::initialize() {
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame3(COMPONENT_WIDTH, COMPONENT_HEIGHT));
    centerAcross(*addLabel(*this, Localize("key_bindings"), "TitleLabelCenterAligned"), *this, SIDE_GAP);

    const Callback<void(int)> pressed{this, &PopupKeyBindings::rowPressedCB};
    for (int action = 0; action < NUM_BINDINGS; ++action) {
        // Rows are added in action order, which is what lets mRows.at(action) find the right one
        // later. The at call throws if the save holds fewer than NUM_BINDINGS codes.
        mRows.push_back(add<CmpKeyBinding>(action, mKeyCodes.at(action), pressed));
        centerAcross(*mRows.back(), *this, FIRST_ROW_Y + action * (CmpKeyBinding::COMPONENT_HEIGHT + GAP));
    }
    addBottomButtons();
    runtime().rawKeys().addEventListener(KeyboardEvent::KEY_DOWN, {this, &PopupKeyBindings::keyDownCB});
}

void PopupKeyBindings::addBottomButtons() {
    constexpr int WIDTH = LayoutConstants::STANDARD_BUTTON_WIDTH;
    constexpr int HEIGHT = LayoutConstants::STANDARD_BUTTON_HEIGHT;
    const std::pair<const char*, Callback<void(Event&)>> buttons[] = {
        {"button_key_binding_save", {this, &PopupKeyBindings::saveClickedCB}},
        {"button_key_binding_defaults", {this, &PopupKeyBindings::defaultsClickedCB}},
        {"button_key_binding_cancel", {this, &PopupKeyBindings::cancelClickedCB}}};

    // The product counts one gap too many, and the added GAP evens that out. With buttons 100
    // wide, (380 + 5 - 3 * 105) / 2 gives 35, and the last button ends at 345, 35 short of the
    // edge.
    int x = (COMPONENT_WIDTH + GAP - static_cast<int>(std::size(buttons)) * (WIDTH + GAP)) / 2;
    for (const auto& [token, clicked] : buttons) {
        add<CmpMainButtonWithLabel>(Localize(token), clicked, WIDTH, HEIGHT)
            ->setPosition(x, COMPONENT_HEIGHT - HEIGHT - SIDE_GAP);
        x += WIDTH + GAP;
    }
}

void PopupKeyBindings::onDispose() {
    Globals::DisableKeys = false;
}

void PopupKeyBindings::rowPressedCB(int actionId) {
    // Restores the row that was waiting, if there was one, so that at most one action is armed.
    cancelRebinding();
    mArmedAction = actionId;
}

void PopupKeyBindings::keyDownCB(KeyboardEvent& event) {
    const int code = event.keyCode;
    const bool spellsWords = code >= 'A' && code <= 'Z';
    // A letter leaves the action armed and lets the event travel on.
    if (!mArmedAction || spellsWords)
        return;
    if (code == KeyCode::ESCAPE)
        return cancelRebinding();
    if (KeyCode::nameOf(code).empty())
        return Utils::logInfo(fmt::format("Unknown key name for key code {} so waiting for another key press", code));

    const int action = *std::exchange(mArmedAction, std::nullopt);
    // A key already in use is swapped, so no two actions end up sharing it. If action 0 has 37 and
    // action 2 has 39, pressing 39 for action 0 first gives 37 to action 2, then 39 to action 0.
    // The other order would lose the 37.
    if (const auto taken = std::ranges::find(mKeyCodes, code); taken != mKeyCodes.end())
        bind(static_cast<int>(taken - mKeyCodes.begin()), mKeyCodes.at(action));
    bind(action, code);
    // Keeps listeners further down the line from acting on the key that was just bound.
    event.stopImmediatePropagation();
}

void PopupKeyBindings::bind(int actionId, int keyCode) {
    mKeyCodes.at(actionId) = keyCode;
    mRows.at(actionId)->setBinding(keyCode);
}

void PopupKeyBindings::cancelRebinding() {
    if (const std::optional<int> action = std::exchange(mArmedAction, std::nullopt))
        mRows.at(*action)->setBinding(mKeyCodes.at(*action));
}

void PopupKeyBindings::saveClickedCB() {
    cancelRebinding();
    Globals::PlayerData->ActiveGameSave->KeyBindings = mKeyCodes;
    // Dismissed first, so that the report of a failed save is not what goes away.
    PopupManager::getInstance().dismissPopup();
    Globals::PlayerData->saveGame();
}

void PopupKeyBindings::defaultsClickedCB() {
    cancelRebinding();
    // Changes the copy alone; the save keeps its old keys until the player saves.
    GameSave::setToDefaultKeyBindings(mKeyCodes);
    for (int action = 0; action < NUM_BINDINGS; ++action)
        mRows.at(action)->setBinding(mKeyCodes.at(action));
}

void PopupKeyBindings::cancelClickedCB() {
    cancelRebinding();
    PopupManager::getInstance().dismissPopup();
}

} // namespace runevale
