#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "framework/RenderLayer.h"
#include "game/scenes/SceneType.h"

#include <array>

namespace runevale {

/// The root of everything on the stage: the five render layers, the current scene and the keys that work everywhere.
class GameRoot : public Sprite {
public:
    /// Each half of the fade through black by which a loading screen gives way to its scene.
    static constexpr double SCENE_TRANSITION_OVERLAY_FADE_DURATION_SECONDS = 0.3;

    GameRoot();

    /// The first scene starts once this has been called and the root is on the stage, in either order.
    void engineInitialized();

    Sprite* getRenderLayer(RenderLayer layer) const { return mRenderLayers.at(static_cast<std::size_t>(layer)); }
    Sprite* currentScene() const { return mCurrentScene; }
    /// The scene that follows, while the old one is being disposed; `NONE` at every other time.
    SceneType getNextSceneType() const { return mNextSceneType; }
    /// Disposes the current scene at once, even from inside one of its own handlers, and starts the new one.
    void changeScene(SceneType scene);

    /// Escape and the full-screen key. Views that take the keyboard pass on here what they do not use.
    void onKey(KeyboardEvent& event);
    /// The full-screen key alone. A message that stays takes every other key, and in full screen this one is then the
    /// only way to the window's close button.
    void onWindowModeKey(const KeyboardEvent& event);

protected:
    void onAddedToStage() override;

private:
    void finishInit();

    std::array<Ref<Sprite>, static_cast<std::size_t>(RenderLayer::NUM_LAYERS)> mRenderLayers;
    Ref<Sprite> mCurrentScene;
    SceneType mNextSceneType = SceneType::NONE;
    bool mEngineInitialized = false;
};

} // namespace runevale
