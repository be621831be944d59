#pragma once

#include "framework/ui/popups/PopupBase.h"

#include <vector>

namespace engine {
class KeyboardEvent;
}

namespace runevale {

class CmpKeyBinding;

/// Lets the player choose the battle keys of the slot in play. It edits a copy, which only SAVE writes back, and has
/// the keyboard to itself while it exists.
class PopupKeyBindings : public PopupBase {
public:
    static constexpr int COMPONENT_WIDTH = 380;
    static constexpr int COMPONENT_HEIGHT = 405;
    static constexpr int SIDE_GAP = 25;

    explicit PopupKeyBindings(std::shared_ptr<PopupDataBase> popupData);

protected:
    void initialize() override;
    void onDispose() override;

private:
    void addBottomButtons();
    void rowPressedCB(int actionId);
    void keyDownCB(KeyboardEvent& event);
    void bind(int actionId, int keyCode);
    void cancelRebinding();
    void saveClickedCB();
    void defaultsClickedCB();
    void cancelClickedCB();

    std::vector<int> mKeyCodes;
    std::vector<Ref<CmpKeyBinding>> mRows;
    /// The action that waits for a key.
    std::optional<int> mArmedAction;
};

} // namespace runevale
