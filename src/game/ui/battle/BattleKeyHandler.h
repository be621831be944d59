#pragma once

#include "Common.h"
#include "engine/core/Object.h"

namespace runevale {

class CmpGameHud;
class SceneGame;
enum class KeyBinding : int;

/// What the keys do in a battle. Bindings are read at each press, so a change applies at once.
class BattleKeyHandler : public Object {
public:
    BattleKeyHandler(CmpGameHud& hud, SceneGame& scene);

    void onKeyPressedCB(KeyboardEvent& event);

private:
    bool takesActions() const;
    /// Returns whether the key has been used up by closing the definition.
    bool closeDefinitionFor(int keyCode);
    void act(int keyCode);
    void showMonsterDetails();

    CmpGameHud& mHud;
    SceneGame& mScene;
};

} // namespace runevale
