/*
 * Puts a horizontal bar on the stage and reads back its label and the extents of its pictures,
 * found by parts of their texture names. The bar is set up with show, changed through its own
 * methods, and often examined before another frame runs, which separates what changes at once from
 * what is tweened.
 */
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include "Globals.h"
#include "engine/data/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "framework/ui/UiTheme.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class HorizontalBar : public testing::Test {
protected:
    static constexpr int INSET = 2;

    /// Its fill is 100 wide, so that places on it read as percentages.
    void show(double amount, double maximum) {
        bar = stage().add<ProgressBarHorizontal>(amount, maximum, ProgressBarSize::LARGE, ProgressBarFillColor::RED,
                                                 100 + 2 * INSET, true, Globals::Theme->Atlas);
        game.step();
    }
    /// From where to where each showing picture with that in its name reaches.
    std::vector<std::pair<double, double>> spans(std::string_view part) const {
        // Subtracting the inset makes the left end of the fill 0 and its right end 100. Hidden
        // pictures are left out, so a cleared preview gives an empty list.
        std::vector<std::pair<double, double>> found;
        for (const Image* image : game.findAll<Image>({}, bar))
            if (image->texture()->name().find(part) != std::string::npos)
                found.emplace_back(image->x() - INSET, image->bounds().right() - INSET);
        return found;
    }
    // Matches exactly one span, so a second picture with the same name part fails the check as
    // well.
    static auto covers(double from, double to) {
        return ElementsAre(Pair(DoubleNear(from, 0.01), DoubleNear(to, 0.01)));
    }

    GameDriver game;
    Ref<ProgressBarHorizontal> bar;
};

TEST_F(HorizontalBar, ClampsAndOnlyTweensAndRelabelsChangesWorthSeeing) {
    show(120, 100);
    EXPECT_THAT(game.showingTexts(bar), ElementsAre("100/100"));

    // No frame runs before the checks: so small a change moves the fill at once, and the label
    // still rounds to 100.
    bar->setCurAmount(99.6);
    EXPECT_THAT(spans("fill"), covers(0, 99.6));
    EXPECT_THAT(game.showingTexts(bar), ElementsAre("100/100"));

    // Clamped to 0, the label changes at once, but the fill still stands at 99.6 because its tween
    // has had no frame yet.
    bar->setCurAmount(-5);
    EXPECT_THAT(spans("fill"), covers(0, 99.6));
    EXPECT_THAT(game.showingTexts(bar), ElementsAre("0/100"));

    // Five frames put the tween towards 0 under way. If it outlived the untweened change, the fill
    // would not stay at 40 through the following second.
    game.step(5);
    bar->setCurAmount(40, false);
    game.advance(1);
    EXPECT_THAT(spans("fill"), covers(0, 40)) << "the earlier tween must not win";
}

TEST_F(HorizontalBar, ThePreviewCoversWhatWouldBeLost) {
    show(80, 100);
    // The highlight ends at the current amount and starts the preview's amount below it: 80 - 30 =
    // 50. It follows later changes, 60 giving 30 to 60, and stops at 0 when only 20 is left.
    bar->setPreviewAmount(30);
    EXPECT_THAT(spans("highlight"), covers(50, 80));
    bar->setCurAmount(60);
    EXPECT_THAT(spans("highlight"), covers(30, 60));
    bar->setCurAmount(20);
    EXPECT_THAT(spans("highlight"), covers(0, 20));
    bar->setPreviewAmount(90);
    EXPECT_THAT(spans("highlight"), covers(0, 100));
    bar->clearPreview();
    EXPECT_THAT(spans("highlight"), IsEmpty());
}

TEST_F(HorizontalBar, DividersFollowTheMaximumWithinItsLimits) {
    show(0, 0);
    EXPECT_THAT(spans("fill"), covers(0, 0));
    // A maximum of 5 has 4 dividers between its parts, and 0 has none. Going from 5 to 3 also
    // shows that a reset leaves no earlier dividers showing.
    for (const auto& [maximum, dividers] : {std::pair{5, 4u}, {3, 2u}, {0, 0u}}) {
        bar->reset(0, maximum);
        bar->showDividers();
        EXPECT_EQ(spans("indicator").size(), dividers);
    }
    bar->reset(0, 21);
    EXPECT_THROW(bar->showDividers(), Error);
}

} // namespace
} // namespace runevale
