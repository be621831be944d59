#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "framework/Stopwatch.h"

namespace runevale {

class ProgressBar;

/// The first scene. Behind the start-up picture it loads what the other scenes need before they can show their own
/// loading screens: the texts and the two loading pictures.
class SceneLoadAssets : public Sprite {
public:
    SceneLoadAssets();

    /// The files that this scene loads, unless the whole pack loads in one piece.
    static void enqueueAssets(AssetManager& assets);

protected:
    void onAddedToStage() override;

private:
    void onLoadProgress(double ratio);
    void showEmbeddedProgress(double ratio);
    void init();

    Stopwatch mLoadingTime;
    /// Only while the whole pack loads in one piece.
    Ref<ProgressBar> mProgressBar;
};

} // namespace runevale
