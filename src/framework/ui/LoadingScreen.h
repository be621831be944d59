#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

#include <vector>

namespace runevale {

class ProgressBar;

/// What covers a scene while it loads: black, a picture and a bar on the loading layer, which then fade through black
/// into the scene. It shows from its construction and disposes itself after the fade; a scene that goes earlier
/// disposes it.
class LoadingScreen : public Object {
public:
    /// What the scene wants to do at the two moments of the fade.
    struct Cues {
        Callback<> onFadeStarted;
        Callback<> onCovered;
    };

    /// The picture, which may be null, is borrowed and handed back hidden.
    explicit LoadingScreen(Image* picture);

    /// Adds something, such as a tip, that goes when the picture goes.
    void addContent(DisplayObject* content);
    ProgressBar& progressBar() const { return *mProgressBar; }

    /// Loads what the asset manager has queued, moving the bar. Then calls `onLoaded`, which builds the scene, and
    /// after a short wait starts the fade.
    void load(Callback<> onLoaded, Cues cues = {});

protected:
    void onDispose() override;

private:
    void onLoadProgress(double ratio);
    void fadeToBlack();
    void fadeIntoScene();
    void removeContent();

    Ref<Sprite> mLayer;
    Ref<Image> mPicture;
    Ref<ProgressBar> mProgressBar;
    Ref<Quad> mOverlay;
    std::vector<Ref<DisplayObject>> mContent;
    Callback<> mOnLoaded;
    Cues mCues;
};

} // namespace runevale
