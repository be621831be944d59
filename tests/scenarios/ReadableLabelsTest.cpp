#include "Localize.h"
#include "Utils.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextSprite.h"
#include "engine/display/Texture.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/popups/PopupShowTextInfo.h"
#include "game/ui/screens/CmpNavigationButton.h"
#include "game/ui/screens/mainMenu/shop/CmpShopTabButton.h"
#include "tests/support/game/PopupGame.h"
#include "tests/support/game/ShopGame.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace runevale {
namespace {

/// Where the plate is dark, and where the letters' ink lies, on the stage.
Rect coreOf(const Image& plate) {
    constexpr double FADE = UiTheme::LABEL_PLATE_FADE;
    const Rect own = plate.boundsIn(nullptr);
    return {own.x + FADE, own.y + FADE, own.width - 2 * FADE, own.height - 2 * FADE};
}
Rect inkOf(const TextSprite& text) {
    return text.matrixTo(nullptr).apply(text.glyphBounds());
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// A showing text, and the plate whose dark core holds its letters, if there is one.
struct PlatedText {
    const TextSprite* text;
    const Image* plate;
};

std::vector<PlatedText> platedTexts(const GameDriver& game, std::string_view text, DisplayObject* within) {
    const auto plates =
        game.findAll<Image>([](Image& image) { return image.texture()->name() == "label_plate"; }, within);
    std::vector<PlatedText> found;
    for (const TextSprite* letters :
         game.findAll<TextSprite>([text](TextSprite& sprite) { return sprite.text() == text; }, within)) {
        const Image* plate = nullptr;
        for (const Image* candidate : plates)
            if (covers(coreOf(*candidate), inkOf(*letters)))
                plate = candidate;
        found.push_back({letters, plate});
    }
    return found;
}

double paintedAlpha(const DisplayObject* object) {
    double alpha = 1;
    for (; object; object = object->parent())
        alpha *= object->alpha();
    return alpha;
}

TEST(ReadableLabels, TheContinueLabelStandsOnAPlateThatPulsesWithItButStaysDark) {
    // The juggler's time and a frame's end agree to this, over a run of many frames.
    constexpr double TIME_TOLERANCE = 1e-9;
    constexpr double PULSE_SECONDS = Utils::CONTINUE_LABEL_PULSE_SECONDS;
    for (const auto& [edition, token] :
         {std::pair{Edition::Desktop, "click_to_continue"}, std::pair{Edition::Touch, "touch_to_continue"}}) {
        PopupGame game{edition};
        // The pulse starts as the popup opens, and is at its trough, where the board shows through the plate the
        // most, once it has faded out.
        const double trough = juggler().elapsedTime() + PULSE_SECONDS;
        game.open<PopupShowTextInfo, PopupDataShowTextInfo>("A message", PopupTweenType::NONE);
        const std::vector<PlatedText> labels = platedTexts(game, Localize(token), game.popup());
        ASSERT_EQ(labels.size(), 1) << token;
        const auto [text, plate] = labels.front();
        ASSERT_TRUE(plate) << token;

        // Both pulse, but the plate only so far that what shows through it stays fainter than the label's letters,
        // in every frame of a whole pulse, fading out and back in, and at its trough.
        double faintestText = 1;
        double faintestPlate = 1;
        std::optional<double> textAtTrough;
        while (juggler().elapsedTime() < trough + PULSE_SECONDS - TIME_TOLERANCE) {
            game.step();
            const double fromTrough = juggler().elapsedTime() - trough;
            const bool isTrough = std::abs(fromTrough) < TIME_TOLERANCE;
            EXPECT_LT(1 - paintedAlpha(plate), paintedAlpha(text))
                << token << " " << (isTrough ? 0 : fromTrough) << " s from the trough";
            if (isTrough)
                textAtTrough = paintedAlpha(text);
            faintestText = std::min(faintestText, paintedAlpha(text));
            faintestPlate = std::min(faintestPlate, paintedAlpha(plate));
        }
        ASSERT_TRUE(textAtTrough) << token << ": no frame ended at the trough";
        EXPECT_EQ(*textAtTrough, faintestText) << token << ": the letters are faintest at the trough";
        EXPECT_LT(faintestText, 0.5) << token;
        EXPECT_LT(faintestPlate, 1) << token;

        // It stands centred under the popup, with its plate clear of the popup's frame and no more of the board
        // between them than the plate's own soft edge.
        const PopupBase& popup = *game.popup();
        const double gap = plate->boundsIn(&popup).y - popup.ownHeight();
        EXPECT_GE(gap, 0) << token;
        EXPECT_LE(gap, UiTheme::LABEL_PLATE_FADE) << token;
        EXPECT_NEAR(text->boundsIn(&popup).center().x, popup.ownWidth() / 2, 1) << token;
    }
}

TEST(ReadableLabels, TheNewBadgesOfTheHeaderAndTheShopTabsStandOnPlatesAndOffTheScreensEdge) {
    constexpr double SCREEN_GAP = 1;
    ShopGame game(0, {.edition = Edition::Touch, .device = iosDevice(960, 640)});
    const auto checkBadges = [&](const auto& buttons) {
        int badges = 0;
        for (DisplayObject* button : buttons) {
            for (const auto& [text, plate] : platedTexts(game, Localize("new_flag"), button)) {
                ++badges;
                EXPECT_TRUE(plate) << button->name();
                EXPECT_GE(inkOf(*text).y, SCREEN_GAP) << button->name();
            }
        }
        return badges;
    };

    EXPECT_EQ(checkBadges(game.findAll<CmpNavigationButton>()), 2);
    game.openShop();
    EXPECT_GT(checkBadges(game.findAll<CmpShopTabButton>()), 0);
}

} // namespace
} // namespace runevale
