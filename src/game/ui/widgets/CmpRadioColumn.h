#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace engine {
class ToggleButton;
class ToggleGroup;
} // namespace engine

namespace runevale {

/// A heading over a column of radio buttons, at the desktop's scale.
class CmpRadioColumn : public Sprite {
public:
    static constexpr int CHECK_RADIO_LABEL_OFFSET_X = 10;

    /// One button for each value from `first` to `last`. Their tokens are `tokenPrefix` and the value, and the
    /// heading's ends in "heading". `chosenCB` gets each value that the player chooses.
    CmpRadioColumn(std::string_view tokenPrefix, int first, int last, Callback<void(int)> chosenCB);

    const Label& heading() const { return *mHeading; }
    ToggleButton& choice(int value) const;
    /// Moves the selection without counting as a choice.
    void showSelected(int value);

private:
    int mFirstValue;
    Ref<Label> mHeading;
    Ref<ToggleGroup> mGroup;
};

} // namespace runevale
