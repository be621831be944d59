/*
 * Shows a number at once or runs one reused tween towards it, whose steps reach the text through
 * showCountCB.
 */
#include "game/ui/battle/CmpCountingLabel.h"

#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"

namespace runevale {

void CmpCountingLabel::showNumber(int number) {
    // Without this, a running count would overwrite the number at its next step.
    if (mTween)
        mTween->cancel();
    setText(std::to_string(number));
}

void CmpCountingLabel::count(int from, int to) {
    if (!mTween)
        mTween = &juggler().tween(*this, NUMBER_TWEEN_DURATION_SECONDS);
    mTween->reset(NUMBER_TWEEN_DURATION_SECONDS).value(from, to, {this, &CmpCountingLabel::showCountCB});
    juggler().add(mTween);
}

void CmpCountingLabel::showCountCB(double number) {
    setText(std::to_string(toInt(number)));
}

} // namespace runevale
