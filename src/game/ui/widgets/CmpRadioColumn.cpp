/*
 * Stacks a heading and one radio button for each value, and translates between values and the
 * group's indices. Buttons join the group in rising order of value, so an index is the value less
 * `mFirstValue`, and each method here relies on that.
 */
#include "game/ui/widgets/CmpRadioColumn.h"

#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/controls/RadioButton.h"
#include "engine/controls/ToggleGroup.h"
#include "game/ui/WindowParts.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int ROW_GAP = 5;
/// Lets a click just past the end of a label count.
constexpr int EXTRA_RADIO_WIDTH = 60;

} // namespace

CmpRadioColumn::CmpRadioColumn(std::string_view tokenPrefix, int first, int last, Callback<void(int)> chosenCB)
    : mFirstValue(first), mHeading(addLabel(*this, Localize(fmt::format("{}heading", tokenPrefix)))),
      mGroup(make<ToggleGroup>()) {
    mHeading->setScale(LayoutConstants::DESKTOP_SCALE);
    double y = mHeading->height() + ROW_GAP;
    for (int value = first; value <= last; ++value) {
        const Ref<RadioButton> radio = add<RadioButton>(Localize(fmt::format("{}{}", tokenPrefix, value)));
        radio->setLabelPadding(CHECK_RADIO_LABEL_OFFSET_X);
        // Widened from the button's own width, so the extra room is scaled with the rest.
        radio->setWidth(radio->ownWidth() + EXTRA_RADIO_WIDTH);
        radio->setScale(LayoutConstants::DESKTOP_SCALE);
        radio->setY(y);
        y += radio->height() + ROW_GAP;
        mGroup->addItem(radio);
    }
    mGroup->addEventListener(Event::CHANGE,
                             {this, [this, chosenCB] { chosenCB(mFirstValue + mGroup->selectedIndex()); }});
}

ToggleButton& CmpRadioColumn::choice(int value) const {
    // The value must lie between the constructor's `first` and `last`, as nothing here checks it.
    return *mGroup->itemAt(value - mFirstValue);
}

void CmpRadioColumn::showSelected(int value) {
    // Silent, so that `chosenCB` does not run for a selection made by code.
    mGroup->setSelectedIndexSilently(value - mFirstValue);
}

} // namespace runevale
