#pragma once

#include "Common.h"
#include "engine/controls/ControlTheme.h"
#include "engine/display/TextureAtlas.h"

#include <array>
#include <string_view>

namespace runevale {

/// The look of every control, with the frames, fonts and pictures that the screens share. Text is light and belongs on
/// the frames' dark insides; the heading font and the small font have an outline, and may stand on pictures.
///
/// Label styles: the default, "TitleLabelCenterAligned" and "TitleLabelRightAligned" in the heading font;
/// "DescriptionLabel", "DescriptionLabelCenterAligned" and "DescriptionLabelRightAligned"; "DescriptionSmallLabel".
///
/// Button styles, with the size of a button that is given none. All click with "button_click".
/// - Any size: the default (wood), "ButtonBuy" (green) and "ButtonEquip" (teal), 90 x 40; "ButtonSmall", 36 x 36.
/// - With their icon: "ButtonClose" 34 x 34, "ButtonOptions" 36 x 36, "ButtonDeleteSaveFile" 30 x 30, "AttackButton"
///   and "SwapSpellButton" 94 x 94, "PauseButton" and "HelpButton" 45 x 45.
/// - "ButtonConsumable" 45 x 45, for an icon of up to 32 x 32; "ButtonHideStageDetails" 26 x 60.
/// - "ButtonStageNormal" and "ButtonStageLocked" 34 x 38, "ButtonStageMiniboss" and "ButtonStageChallenge" 40 x 42,
///   "ButtonStageBoss" 52 x 56.
/// - Tabs: "ShopTabButton" 46 x 34, "StageDetailsTabButton" 39 x 32.
///
/// The slider "SliderAudio" is 120 x 32, and its thumbs are "SliderThumbSound" and "SliderThumbMusic".
class UiTheme : public ControlTheme {
public:
    using Digits = std::array<Ref<Texture>, 10>;

    /// The glow of whatever the mouse is over, for buttons that the theme does not style.
    static constexpr Color GLOW_COLOR = 0xFFF0A8;
    static constexpr double LABEL_PLATE_FADE = 5;

    /// The theme's atlas and its three fonts must have been loaded.
    explicit UiTheme(AssetManager& assets);

    // Windows: 1 is wood with a border of 9, 2 is ornate with a border of 13, 3 is lined with cloth, for dialogs.
    Ref<NineSliceImage> createScale9ImageWindowFrame1(double width, double height) const;
    Ref<NineSliceImage> createScale9ImageWindowFrame2(double width, double height) const;
    Ref<NineSliceImage> createScale9ImageWindowFrame3(double width, double height) const;
    // Rows and inner panels, with a border of 3. The first is also the background of list rows.
    Ref<NineSliceImage> createScale9ImageRendererBg(double width, double height) const;
    Ref<NineSliceImage> createScale9ImageRendererBg2(double width, double height) const;
    Ref<NineSliceImage> createScale9ImageEnemyInfoStatsBg(double width, double height) const;
    Ref<NineSliceImage> createScale9ImageEnemyInfoSpecialDescription(double width, double height) const;
    Ref<NineSliceImage> createScale9DesktopBattleDetailsBg(double width, double height) const;
    Ref<NineSliceImage> createScale9ImageGemCounterBg(double width, double height) const;
    /// A soft dark plate that lets light text be read over any picture. It fades out in its outer `LABEL_PLATE_FADE`
    /// points on every side, so that what it lies under should be that much smaller.
    Ref<NineSliceImage> createScale9ImageLabelPlate(double width, double height) const;

    // Untouchable text, aligned in a box of that width without wrapping. The sprite's own width is that of the text.
    Ref<TextSprite> createBitmapFontSprite(std::string_view text, double width, Align align = Align::Center,
                                           Color color = WHITE) const;
    Ref<TextSprite> createBitmapFontSpriteDescription(std::string_view text, double width, Align align = Align::Center,
                                                      Color color = WHITE) const;
    Ref<TextSprite> createBitmapFontSpriteDescriptionSmall(std::string_view text, double width,
                                                           Align align = Align::Center, Color color = WHITE) const;

    /// Raises an error for a character that the font lacks.
    static Texture* getBitmapFontTextureForCharacter(const BitmapFont& font, char32_t character);
    /// Gives a list or scroll container its scroll bar.
    static void setScrollProperties(ScrollContainer& container);

    const Ref<TextureAtlas> Atlas;

    const Ref<BitmapFont> HeadingFont;
    const Ref<BitmapFont> DescriptionFont;
    const Ref<BitmapFont> SmallDescriptionFont;

    // In the description font.
    const TextFormat WhiteBitmapFontFormat;
    const TextFormat GreenBitmapFontFormat;
    const TextFormat OrangeBitmapFontFormat;
    const TextFormat RedBitmapFontFormat;
    const TextFormat GoldBitmapFontFormat;
    // In the heading font.
    const TextFormat WhiteBitmapOutlineFontFormat;
    const TextFormat GreenBitmapOutlineFontFormat;
    const TextFormat OrangeBitmapOutlineFontFormat;
    const TextFormat RedBitmapOutlineFontFormat;
    const TextFormat GoldBitmapOutlineFontFormat;
    // In the small description font.
    const TextFormat WhiteBitmapSmallDescriptionFontFormat;
    const TextFormat GreenBitmapSmallDescriptionFontFormat;
    const TextFormat OrangeBitmapSmallDescriptionFontFormat;

    const Digits SingleDigitTexturesSmallDescriptionFont;
    const Digits SingleDigitTexturesOutlineFont;

private:
    Skin skin(std::string_view picture, NineSliceImage::Borders borders) const;
    Ref<NineSliceImage> createFrame(std::string_view picture, double border, double width, double height) const;
    /// From the pictures that start with `prefix`, one for each state. A slab also stretches and sinks when pressed.
    ButtonStyle skinnedButton(const std::string& prefix, std::string_view disabledPicture = {},
                              std::string_view upSuffix = "up") const;
    ButtonStyle slabButton(const std::string& prefix, std::string_view disabledPicture) const;

    void addLabelStyles();
    void addMenuButtonStyles();
    void addBattleButtonStyles();
    void addStageButtonStyles();
    void addToggleStyles();
    void addSliderStyles();
};

} // namespace runevale
