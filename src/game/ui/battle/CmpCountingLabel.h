#pragma once

#include "Common.h"
#include "engine/controls/Label.h"

namespace runevale {

/// A whole number that can count up or down to a new value. The count runs on the global clock, so it completes even
/// while the battle is paused.
class CmpCountingLabel : public Label {
public:
    static constexpr double NUMBER_TWEEN_DURATION_SECONDS = 0.75;

    explicit CmpCountingLabel(std::string_view styleName) : Label("0", styleName) {}

    /// Both end a running count.
    void showNumber(int number);
    void count(int from, int to);

private:
    void showCountCB(double number);

    Ref<Tween> mTween;
};

} // namespace runevale
