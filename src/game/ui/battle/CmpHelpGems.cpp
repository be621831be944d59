/*
 * Stacks a wrapped explanation above a column of gem pictures, each with its amount beside it.
 * Everything is placed once, in the constructor, from the top down, as each row's y depends on the
 * heights above it.
 */
#include "game/ui/battle/CmpHelpGems.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/data/Text.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/HelpCategory.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr Size PANEL_SIZE{270, 235};
constexpr int MARGIN = 5;
constexpr int GAP_UNDER_TEXT = 10;
constexpr int GAP_BETWEEN_GEMS = 6;
constexpr int SMALLEST_GEM_DROP_ID = 3;
constexpr int LARGEST_GEM_DROP_ID = 7;

} // namespace

CmpHelpGems::CmpHelpGems() {
    setSize(PANEL_SIZE.width, PANEL_SIZE.height);
    const Ref<Label> text = add<Label>(helpText(HelpCategory::HUD_GEMS), "DescriptionLabel");
    text->wrapTo(PANEL_SIZE.width - 2 * MARGIN);
    text->setPosition(MARGIN, MARGIN);

    // A label for each line, so that every amount faces its gem whatever the font's line height.
    std::vector<std::string> amounts = split(Localize("help_gem_amounts"), "\n");
    // Five amounts, one for each id from 3 to 7: a shorter text leaves the last gems with empty
    // labels, and a longer one is cut so that no picture is asked for beyond id 7.
    amounts.resize(LARGEST_GEM_DROP_ID - SMALLEST_GEM_DROP_ID + 1);
    double y = text->bounds().bottom() + GAP_UNDER_TEXT;
    for (int dropId = SMALLEST_GEM_DROP_ID; const std::string& amount : amounts) {
        // The id moves on after use, so the first amount gets drop_3_0014 and the fifth
        // drop_7_0014.
        const Ref<Image> gem = add<Image>(themePicture(fmt::format("drop_{}_0014", dropId++)));
        gem->setPosition(MARGIN, y);
        const Ref<Label> label = add<Label>(amount, "DescriptionLabel");
        label->setPosition(gem->bounds().right() + MARGIN, gem->bounds().center().y - label->height() / 2);
        y += gem->height() + GAP_BETWEEN_GEMS;
    }
}

} // namespace runevale
