#pragma once

#include "Common.h"
#include "engine/controls/Button.h"

namespace runevale {

class DefStage;

/// A stage's icon on the story map, with its number and the stars earned on it.
class CmpStageButton : public Button {
public:
    using ClickCallback = Callback<void(const DefStage&, CmpStageButton&)>;

    CmpStageButton(const DefStage& stageDef, ClickCallback onStageClickedCB);

    const DefStage& def() const { return mStageDef; }
    /// The picture whose size the icon of that stage has.
    static Texture* pictureFor(const DefStage& stageDef);

protected:
    void onStateChanged() override;

private:
    void addStars();
    void clickedCB(Event& event);

    const DefStage& mStageDef;
    ClickCallback mOnStageClickedCB;
    Ref<TextSprite> mNumber;
};

} // namespace runevale
