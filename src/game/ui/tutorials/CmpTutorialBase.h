#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// The content of a tutorial's callout: a hint and an okay button. It calls back once, on that button or on its
/// disposal, and disposal marks it as seen. The owner closes the callout when it is called back.
class CmpTutorialBase : public Control {
public:
    static constexpr int SIDE_GAP = 10;
    static constexpr int COMPONENT_HEIGHT = 70;

    int tutorialId() const { return mTutorialId; }

protected:
    CmpTutorialBase(int tutorialId, Callback<> onCloseCB);

    /// Builds the text and the okay button, arranged unmirrored. Returns the okay button.
    Button* build(double width, std::string_view text, double textWidth);
    /// The text keeps `SIDE_GAP` from the right edge and the okay button stands in the bottom right corner. `mirrored`,
    /// the text keeps it from the left edge and the button ends where the text does.
    void arrange(bool mirrored);
    void onDispose() override;

private:
    void close();

    int mTutorialId;
    Callback<> mOnCloseCB;
    Label* mText = nullptr;
    double mTextWidth = 0;
    Button* mOkay = nullptr;
};

} // namespace runevale
