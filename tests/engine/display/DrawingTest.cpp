/*
 * Draws small scenes and checks single pixels of the result, then measures wrapped text. The scene
 * tests first make a StageDriver, add objects to the shared stage() and read colours back.
 * `framed` supplies the pictures, in two colours where a test must tell which part of a texture
 * landed where and in one where only tint or order counts. The text test needs no stage: it builds
 * a font from metrics written in place and compares sizes.
 */
#include "engine/data/Xml.h"
#include "engine/display/Gpu.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Painter.h"
#include "engine/display/TextSprite.h"
#include "engine/display/TexturePage.h"
#include "engine/display/TiledImage.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

/// 12 x 12 pixels: `inside` within a border of 4.
Bitmap framed(Color border, Color inside) {
    Bitmap bitmap{12, 12, {}};
    for (int pixel = 0; pixel < 12 * 12; ++pixel) {
        // Integer division picks the middle third both ways. Pixel 53 is column 5 of row 4, and
        // both divide by 4 to 1, so it is `inside`; pixel 51 is column 3, which gives 0, so it is
        // border.
        const Color color = pixel % 12 / 4 == 1 && pixel / 12 / 4 == 1 ? inside : border;
        bitmap.pixels.insert(bitmap.pixels.end(),
                             {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color), 255});
    }
    return bitmap;
}

TEST(Drawing, TintAlphaClipAndFlashReachTheScreen) {
    StageDriver driver;
    const auto white = Texture::fromBitmap(framed(WHITE, WHITE), 1);
    stage().add<Image>(white)->setColor(RED);
    const auto faded = stage().add<Sprite>();
    faded->setPosition(20, 0);
    faded->setAlpha(0.5);
    // The clip is in the sprite's own coordinates, so on the stage it ends at x = 30. The quad
    // reaches to 50, which is why (35, 5) must stay black while (25, 5) shows blue at half
    // strength, 0x80.
    faded->setClipRect(Rect{0, 0, 10, 10});
    faded->add<Quad>(30, 30, BLUE);
    const auto flashed = stage().add<Image>(Texture::roundedRectangle({40, 40}, 20, 0x200000, 2));
    flashed->setX(100);
    flashed->setBrightness(0.6);

    EXPECT_EQ(driver.colorAt({6, 6}), RED);
    EXPECT_EQ(driver.colorAt({25, 5}), 0x000080u);
    EXPECT_EQ(driver.colorAt({35, 5}), BLACK);
    // Brightness is added to each channel rather than blended towards white: 0.6 of 255 is 0x99,
    // and 0x20 + 0x99 gives 0xB9 for red.
    EXPECT_EQ(driver.colorAt({120, 20}), 0xB99999u);
    EXPECT_EQ(driver.colorAt({101, 1}), BLACK) << "the flash must keep to the picture's shape";
}

TEST(Drawing, TrimmedFramesNineSlicesAndTilesLandInPlace) {
    StageDriver driver;
    const auto page = std::make_shared<TexturePage>(framed(RED, BLUE));
    const auto whole = make<Texture>(page, 1);
    // Only the blue middle of the page is kept, placed at (20, 10) in a picture of 40 x 30. The
    // bounds must still be those of the untrimmed picture, and the part trimmed away draws
    // nothing.
    const auto trimmed = stage().add<Image>(make<Texture>(page, 1, Texture::Frame{{4, 4, 4, 4}, {20, 10}, {40, 30}}));
    stage().add<NineSliceImage>(whole, NineSliceImage::Borders{5, 5, 5, 5}, 100, 50)->setY(100);
    const auto tiles = stage().add<TiledImage>(whole, 50, 20);
    tiles->setY(200);
    // An offset far beyond one tile has to wrap. At x = 12 the tile's column is (12 + 1206) % 12 =
    // 6, which is blue; at x = 6 it is 0, which is red.
    tiles->setTileOffset({-1206, 0});

    EXPECT_EQ(trimmed->bounds(), (Rect{0, 0, 40, 30}));
    const std::pair<Point, Color> expected[] = {{{22, 12}, BLUE}, {{10, 10}, BLACK}, {{50, 102}, RED},
                                                {{8, 108}, BLUE}, {{98, 125}, RED},  {{12, 206}, BLUE},
                                                {{6, 206}, RED},  {{52, 206}, BLACK}};
    for (const auto& [point, color] : expected) {
        EXPECT_EQ(driver.colorAt(point), color) << point.x << ", " << point.y;
    }
}

TEST(Drawing, PagesShareDrawCallsUnlessThatWouldChangeThePicture) {
    StageDriver driver;
    const Ref<Texture> textures[] = {Texture::fromBitmap(framed(RED, RED), 1),
                                     Texture::fromBitmap(framed(BLUE, BLUE), 1)};
    for (int index = 0; index < 20; ++index) {
        stage().add<Image>(textures[index % 2])->setX(index * 20);
        stage().add<Quad>(4, 4, 0x00FF00)->setPosition(index * 20, 20);
    }
    EXPECT_EQ(driver.colorAt({22, 22}), 0x00FF00u);
    // None of the forty objects overlap, so they may be reordered by page, and the plain quads
    // must not cost a call of their own.
    EXPECT_EQ(Gpu::current()->painter().drawCalls(), 2);

    // This red picture covers a blue one, so it can't join the earlier red call without ending up
    // beneath it. A third call is the price of the right order.
    stage().add<Image>(textures[0])->setX(20);
    EXPECT_EQ(driver.colorAt({26, 6}), RED);
    EXPECT_EQ(Gpu::current()->painter().drawCalls(), 3);
}

TEST(Drawing, ASubtreeGoesIntoABitmapWithItsTransparency) {
    StageDriver driver;
    const auto sprite = make<Sprite>();
    sprite->add<Quad>(5, 10, RED)->setAlpha(0.5);

    const Bitmap bitmap = stage().drawToBitmap(*sprite, {0, 0, 10, 10}, 2);

    ASSERT_EQ(bitmap.width, 20);
    // At scale 2 the quad fills pixels 0 to 9 of each row, so these eight bytes are its last pixel
    // and the first empty one. Red stays 255 beside an alpha of 128: the colour is not multiplied
    // by its alpha.
    EXPECT_THAT(std::span(bitmap.pixels).subspan(9 * 4, 8), testing::ElementsAre(255, 0, 0, 128, 0, 0, 0, 0));
}

TEST(Text, WrapsAtSpacesAndSlashesKernsAndAligns) {
    const XmlDocument metrics(R"(<font><info size="10"/><common lineHeight="12" base="9"/><chars>
        <char id="65" x="0" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
        <char id="86" x="0" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
        <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
        <char id="47" x="0" y="0" width="4" height="8" xoffset="0" yoffset="2" xadvance="5"/>
        <char id="49" x="0" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
        </chars><kernings><kerning first="65" second="86" amount="-2"/></kernings></font>)",
                              "test.fnt");
    const auto font = make<BitmapFont>(std::make_shared<TexturePage>(framed(RED, RED)), 1, metrics);
    const struct {
        const char* text;
        double boxWidth;
        Size size;
    } cases[] = {{"AV", 0, {18, 12}},
                 {"AA AA", 45, {45, 12}},
                 {"AA AA", 44, {20, 24}},
                 {"AAAAA", 25, {20, 36}},
                 {"A\n\nAA", 0, {20, 36}},
                 {"A?A", 0, {20, 12}},
                 // A path breaks after the last slash that fits, rather than at a space before it or inside a name.
                 {"A/AAA", 30, {30, 24}},
                 {"A AA/AAA", 40, {40, 24}},
                 // Not after a slash that begins the line, nor inside a count.
                 {"/AAA", 20, {20, 24}},
                 {"AA/11", 40, {35, 24}}};
    // Widths are sums of advances: "AV" is 10 - 2 + 10 = 18, and "AA AA" is 20 + 5 + 20 = 45,
    // which fits 45 but breaks at 44. A box width of 0 means no wrapping, and a character without
    // a glyph, such as "?", takes no room.
    for (const auto& example : cases) {
        EXPECT_EQ(make<TextSprite>(example.text, TextFormat{font}, example.boxWidth)->textSize(), example.size)
            << example.text;
    }
    // The line is 20 wide, so it starts at 80, and the first glyph's offset puts its edge at 81.
    // The second glyph ends at 80 + 10 + 1 + 8 = 99, hence a width of 18.
    EXPECT_EQ(make<TextSprite>("AA", TextFormat{font, WHITE, Align::Right}, 100)->glyphBounds(), (Rect{81, 2, 18, 8}));
}

} // namespace
} // namespace engine
