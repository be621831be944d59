/*
 * Builds the theme from its real sheet and fonts and checks it by measured sizes and by colours
 * read from the drawn stage. The fixture waits for the queued assets before constructing the
 * theme, which takes its pictures and fonts from them. The black stage makes a button's glow
 * visible as any other colour beside its edge.
 */
#include "framework/ui/UiTheme.h"

#include "engine/assets/AssetManager.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>
#include <set>

namespace runevale {
namespace {

/// The real theme on a bare black stage.
class UiThemeTest : public testing::Test {
protected:
    UiThemeTest() {
        for (const std::string file :
             {"spritesheet_widgetry_theme.png", "spritesheet_widgetry_theme_data.xml",
              "theme_fonts/basiccomical_outline_heading.fnt", "theme_fonts/basiccomical_no_outline_description.fnt",
              "theme_fonts/basiccomical_description_small.fnt"}) {
            assets->enqueue("assets/img/2x/" + file);
        }
        assets->loadQueue({});
        driver.waitFor("the theme's assets", [this] { return !assets->isLoading(); });
        theme.emplace(*assets);
    }

    StageDriver driver;
    Ref<AssetManager> assets = make<AssetManager>(2);
    // Optional because it can be built only in the constructor's body, once loading has finished.
    std::optional<UiTheme> theme;
};

TEST_F(UiThemeTest, EveryButtonStyleHasPicturesOfOneSizeAndIconsThatFit) {
    for (const auto& [name, style] : theme->buttonStyles) {
        // A style may leave a look null. Those present need the size of the up picture, or the
        // button would change size with its state.
        for (const Texture* look : {style.hover, style.down, style.disabled, style.selected}) {
            if (look) {
                EXPECT_EQ(look->frame().fullSize, style.up->frame().fullSize) << look->name();
            }
        }
        const auto button = make<Button>(name);
        if (style.icon) {
            EXPECT_LT(style.icon->width(), button->width()) << name;
            EXPECT_LT(style.icon->height(), button->height()) << name;
        }
    }
}

TEST_F(UiThemeTest, ButtonLooksDifferentInEachStateAndGlowsBeyondItsEdge) {
    constexpr Point ON_FACE{145, 118};
    // The button's left edge is at x = 100, so this point lies 0.6 outside and only the glow can
    // colour it.
    constexpr Point JUST_OUTSIDE{99.4, 120};
    const auto button = stage().add<Button>("ButtonBuy");
    button->setPosition(100, 100);
    button->setGlowColor(UiTheme::GLOW_COLOR);
    // A set keeps equal colours once, so a size of 4 proves that the normal, hovered, pressed and
    // disabled faces all differ.
    std::set<Color> faces{driver.colorAt(ON_FACE)};

    driver.moveTo(ON_FACE);
    faces.insert(driver.colorAt(ON_FACE));
    EXPECT_NE(driver.colorAt(JUST_OUTSIDE), BLACK);
    driver.press(ON_FACE);
    faces.insert(driver.colorAt(ON_FACE));
    button->setEnabled(false);
    faces.insert(driver.colorAt(ON_FACE));

    EXPECT_EQ(faces.size(), 4U);
    // Disabling the button also takes away its glow.
    EXPECT_EQ(driver.colorAt(JUST_OUTSIDE), BLACK);
}

TEST_F(UiThemeTest, TextSpriteIsAlignedInItsBoxButAsWideAsItsText) {
    const auto centred = theme->createBitmapFontSpriteDescription("42", 100);
    const auto overlong = theme->createBitmapFontSprite("Far too long", 40, Align::Left);

    // The text sits in the middle of the 100 wide box, while the sprite's own width is that of its
    // two digits.
    EXPECT_NEAR(centred->bounds().center().x, 50, 1);
    EXPECT_LT(centred->width(), 20);
    // Text too long for its box of 40 runs past it on one line and is not wrapped.
    EXPECT_GT(overlong->width(), 40);
    EXPECT_EQ(overlong->height(), make<Label>("F")->height());
}

} // namespace
} // namespace runevale
