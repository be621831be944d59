/*
 * Builds the look of the controls from one texture atlas and three bitmap fonts. The constructor
 * sets up the fonts, text formats and digit pictures, then fills maps of label, button and slider
 * styles keyed by name. Button styles grow in steps: skinnedButton finds the pictures by a common
 * prefix, slabButton adds stretch borders and a lip, and withIcon adds an icon and a size. Frames
 * and text sprites are not kept here but made anew on each call to a create method.
 */
#include "framework/ui/UiTheme.h"

#include "Constants.h"
#include "PlaySound.h"
#include "engine/assets/AssetManager.h"
#include "engine/controls/CheckBox.h"
#include "engine/controls/RadioButton.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/data/Error.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr Color CREAM = 0xFFF6DF;
constexpr Color GREEN = 0xA6E86A;
constexpr Color ORANGE = 0xFFA552;
constexpr Color RED = 0xFF7468;
constexpr Color GOLD = 0xFFD65E;

constexpr Size STANDARD_BUTTON_SIZE{90, 40};
constexpr NineSliceImage::Borders BUTTON_BORDERS{11, 10, 11, 13};
constexpr double BUTTON_PADDING = 7;
/// A button's face stands on a lip, into which it sinks when pressed.
constexpr double LIP = 4;
constexpr double BIG_LIP = 6;
// What still shows of the lip under a pressed button, so the content sinks by the lip less this
// amount.
constexpr double LIP_WHEN_PRESSED = 1.2;

// Lifts the content by half the lip, so that it is centred on the face and not on the whole
// picture. For a lip of 4, contentY is -2 and pressedContentY is -2 + 4 - 1.2 = 0.8.
void raiseContent(ButtonStyle& style, double lip) {
    style.contentY = -lip / 2;
    style.pressedContentY = style.contentY + lip - LIP_WHEN_PRESSED;
}

// Works on a copy, so one base style can serve several buttons. Icon and size are both
// overwritten, even by a null icon or an empty size.
ButtonStyle withIcon(ButtonStyle style, Texture* icon, Size size) {
    style.icon = icon;
    style.size = size;
    return style;
}

// The index is the digit itself: digits[7] holds the picture of U'0' + 7, which is U'7'. A font
// that lacks one of the digits makes the lookup throw, and the theme's constructor with it.
UiTheme::Digits digitsOf(const BitmapFont& font) {
    UiTheme::Digits digits;
    for (char32_t digit = 0; digit < digits.size(); ++digit) {
        digits[digit] = UiTheme::getBitmapFontTextureForCharacter(font, U'0' + digit);
    }
    return digits;
}

// Changes its own copy, so the shared format passed in keeps its alignment.
TextFormat aligned(TextFormat format, Align align) {
    format.align = align;
    return format;
}

/// Text that is as wide as its glyphs and as high as its lines, so that it centres alike whatever its letters are.
class SnugText : public TextSprite {
public:
    SnugText(std::string_view text, const TextFormat& format, double boxWidth)
        : TextSprite(std::string(text), format, boxWidth) {
        // Text longer than the box stays on its line instead of being broken at boxWidth.
        setWordWrap(false);
        // Text often lies on a control and must not take the touches meant for it.
        setTouchable(false);
    }

    Rect transformedBounds(const Matrix& matrix) const override {
        // Left edge and width come from the glyphs, but top and height from the lines: "ace" and
        // "Ag" get equally high bounds. With the glyphs' own top and height, a caption would shift
        // up or down with its letters.
        return matrix.apply(Rect{glyphBounds().x, 0, glyphBounds().width, textSize().height});
    }
};

Ref<TextSprite> createText(BitmapFont* font, std::string_view text, double width, Align align, Color color) {
    // WHITE stands for the theme's cream here, so a caller that passes it does not get pure white.
    // Other colours are used as given.
    return make<SnugText>(text, TextFormat{font, color == WHITE ? CREAM : color, align}, width);
}

} // namespace

// Members are initialised in the order in which the class declares them, whatever the order of
// this list. The text formats and digit pictures read the font members, so the fonts must stay
// declared ahead of them.
UiTheme::UiTheme(AssetManager& assets)
    : Atlas(assets.getTextureAtlas("spritesheet_widgetry_theme")),
      HeadingFont(assets.getFont("basiccomical_outline_heading")),
      DescriptionFont(assets.getFont("basiccomical_no_outline_description")),
      SmallDescriptionFont(assets.getFont("basiccomical_description_small")), WhiteBitmapFontFormat{DescriptionFont,
                                                                                                    CREAM},
      GreenBitmapFontFormat{DescriptionFont, GREEN}, OrangeBitmapFontFormat{DescriptionFont, ORANGE},
      RedBitmapFontFormat{DescriptionFont, RED}, GoldBitmapFontFormat{DescriptionFont, GOLD},
      WhiteBitmapOutlineFontFormat{HeadingFont, CREAM}, GreenBitmapOutlineFontFormat{HeadingFont, GREEN},
      OrangeBitmapOutlineFontFormat{HeadingFont, ORANGE}, RedBitmapOutlineFontFormat{HeadingFont, RED},
      GoldBitmapOutlineFontFormat{HeadingFont, GOLD}, WhiteBitmapSmallDescriptionFontFormat{SmallDescriptionFont,
                                                                                            CREAM},
      GreenBitmapSmallDescriptionFontFormat{SmallDescriptionFont, GREEN},
      OrangeBitmapSmallDescriptionFontFormat{SmallDescriptionFont, ORANGE},
      SingleDigitTexturesSmallDescriptionFont(digitsOf(*SmallDescriptionFont)),
      SingleDigitTexturesOutlineFont(digitsOf(*HeadingFont)) {
    addLabelStyles();
    addMenuButtonStyles();
    addBattleButtonStyles();
    addStageButtonStyles();
    addToggleStyles();
    addSliderStyles();

    callout = {.frame = skin("frame_callout", {12, 12, 12, 12}),
               .arrow = Atlas->getTexture("frame_callout_arrow"),
               .arrowOverlap = 6,
               .padding = 11};
    focusRing = skin("button_focus", {14, 14, 14, 14});
    focusRingReach = 3.5;
    scrollThumb = skin("scroll_thumb", {0, 4, 0, 4});
    pageDot = Atlas->getTexture("page_dot");
    selectedPageDot = Atlas->getTexture("page_dot_selected");
    // These are the builds where a pointer can rest on a control without pressing it. Elsewhere
    // hoverGlow keeps its default.
    if (Constants::IS_DESKTOP || Constants::IS_WEB_BUILD) {
        hoverGlow = GLOW_COLOR;
    }
    // The namespace is spelled out because plain playSound would mean the member that is being
    // assigned here.
    playSound = {&assets, [](const std::string& name) { runevale::playSound(name); }};
}

Ref<NineSliceImage> UiTheme::createScale9ImageWindowFrame1(double width, double height) const {
    // The border belongs to the picture, as it says where the corners end. If a frame is redrawn
    // with other corners, its number has to change too.
    return createFrame("frame_window_1", 19.5, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageWindowFrame2(double width, double height) const {
    return createFrame("frame_window_2", 29, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageWindowFrame3(double width, double height) const {
    return createFrame("frame_window_3", 19.5, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageRendererBg(double width, double height) const {
    return createFrame("frame_row_1", 10, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageRendererBg2(double width, double height) const {
    return createFrame("frame_row_2", 10, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageEnemyInfoStatsBg(double width, double height) const {
    return createFrame("frame_enemy_stats", 7, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageEnemyInfoSpecialDescription(double width, double height) const {
    return createFrame("frame_enemy_special", 7, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9DesktopBattleDetailsBg(double width, double height) const {
    return createFrame("frame_battle_details", 10, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageGemCounterBg(double width, double height) const {
    return createFrame("frame_gem_counter", 14, width, height);
}

Ref<NineSliceImage> UiTheme::createScale9ImageLabelPlate(double width, double height) const {
    // The fade and the round corners.
    constexpr double BORDER = LABEL_PLATE_FADE + 6;
    // The fade lies within the border, which is not stretched across, so it keeps its width on a
    // plate of any size.
    const NineSliceImage::Borders borders{BORDER, BORDER, BORDER, BORDER};
    return make<NineSliceImage>(Atlas->getTexture("label_plate"), borders, width, height);
}

// The three methods for text sprites differ only in their font; cream for white, the single line
// and the snug bounds come from createText.
Ref<TextSprite> UiTheme::createBitmapFontSprite(std::string_view text, double width, Align align, Color color) const {
    return createText(HeadingFont, text, width, align, color);
}

Ref<TextSprite> UiTheme::createBitmapFontSpriteDescription(std::string_view text, double width, Align align,
                                                           Color color) const {
    return createText(DescriptionFont, text, width, align, color);
}

Ref<TextSprite> UiTheme::createBitmapFontSpriteDescriptionSmall(std::string_view text, double width, Align align,
                                                                Color color) const {
    return createText(SmallDescriptionFont, text, width, align, color);
}

Texture* UiTheme::getBitmapFontTextureForCharacter(const BitmapFont& font, char32_t character) {
    const BitmapFont::Glyph* glyph = font.findGlyph(character);
    // A glyph without a texture counts as missing too, so callers get a usable picture or an
    // Error, not null. For the digit 7 the message names U+0037.
    if (!glyph || !glyph->texture) {
        throw Error(fmt::format("The font has no picture for U+{:04X}", static_cast<unsigned>(character)));
    }
    return glyph->texture;
}

void UiTheme::setScrollProperties(ScrollContainer& container) {
    container.setShowScrollBar(true);
}

Skin UiTheme::skin(std::string_view picture, NineSliceImage::Borders borders) const {
    return {Atlas->getTexture(picture), borders};
}

// One border serves all four sides: the corners keep their size and the rest stretches. A frame of
// 100 by 60 with a border of 10 has a middle of 80 by 40.
Ref<NineSliceImage> UiTheme::createFrame(std::string_view picture, double border, double width, double height) const {
    const NineSliceImage::Borders borders{border, border, border, border};
    return make<NineSliceImage>(Atlas->getTexture(picture), borders, width, height);
}

// Pictures are found by name: the prefix "tab" leads to tab_hover and tab_down, and to
// tab_disabled unless disabledPicture names another. That lets several buttons share one disabled
// picture. upSuffix completes the name of the normal one.
ButtonStyle UiTheme::skinnedButton(const std::string& prefix, std::string_view disabledPicture,
                                   std::string_view upSuffix) const {
    return {.up = Atlas->getTexture(fmt::format("{}_{}", prefix, upSuffix)),
            .hover = Atlas->getTexture(prefix + "_hover"),
            .down = Atlas->getTexture(prefix + "_down"),
            .disabled =
                Atlas->getTexture(disabledPicture.empty() ? prefix + "_disabled" : std::string(disabledPicture)),
            .label = aligned(WhiteBitmapOutlineFontFormat, Align::Center),
            .padding = BUTTON_PADDING,
            .soundName = "button_click"};
}

// The borders let one picture serve buttons of several sizes, and the lip makes the content sink
// with the face when pressed.
ButtonStyle UiTheme::slabButton(const std::string& prefix, std::string_view disabledPicture) const {
    ButtonStyle style = skinnedButton(prefix, disabledPicture);
    style.borders = BUTTON_BORDERS;
    style.labelY = 1;
    raiseContent(style, LIP);
    return style;
}

void UiTheme::addLabelStyles() {
    // Replaces the whole map, so entries put in earlier would be lost. Names without an alignment
    // at the end use the format as it stands.
    labelStyles = {
        {"", WhiteBitmapOutlineFontFormat},
        {"TitleLabelCenterAligned", aligned(WhiteBitmapOutlineFontFormat, Align::Center)},
        {"TitleLabelRightAligned", aligned(WhiteBitmapOutlineFontFormat, Align::Right)},
        {"DescriptionLabel", WhiteBitmapFontFormat},
        {"DescriptionLabelCenterAligned", aligned(WhiteBitmapFontFormat, Align::Center)},
        {"DescriptionLabelRightAligned", aligned(WhiteBitmapFontFormat, Align::Right)},
        {"DescriptionSmallLabel", WhiteBitmapSmallDescriptionFontFormat},
    };
}

void UiTheme::addMenuButtonStyles() {
    // Only the first entry spells out std::pair; it fixes the element type, and the bare braces
    // after it are converted. The other loops over names do the same.
    for (const auto& [name, prefix] :
         {std::pair{"", "button_wood"}, {"ButtonBuy", "button_green"}, {"ButtonEquip", "button_teal"}}) {
        // The icon is null because withIcon is used here just to set the size.
        buttonStyles[name] = withIcon(slabButton(prefix, "button_disabled"), nullptr, STANDARD_BUTTON_SIZE);
    }
    const ButtonStyle wood = slabButton("button_small_wood", "button_small_disabled");
    const ButtonStyle red = slabButton("button_small_red", "button_small_disabled");
    buttonStyles["ButtonSmall"] = wood;
    // The same small slab is stretched to a square for each icon, so the sizes can differ without
    // pictures of their own.
    buttonStyles["ButtonOptions"] = withIcon(wood, Atlas->getTexture("main_button_icon_options"), {36, 36});
    buttonStyles["ButtonClose"] = withIcon(red, Atlas->getTexture("small_button_icon_close"), {34, 34});
    buttonStyles["ButtonDeleteSaveFile"] = withIcon(red, Atlas->getTexture("small_button_icon_delete"), {30, 30});
    buttonStyles["ButtonHideStageDetails"] = skinnedButton("button_drawer");
}

void UiTheme::addBattleButtonStyles() {
    for (const auto& [name, kind] : {std::pair{"AttackButton", "attack"}, {"SwapSpellButton", "swap"}}) {
        // The kind completes every name: "attack" gives the prefix button_attack and the icons
        // button_icon_attack and button_icon_attack_disabled.
        ButtonStyle style = skinnedButton(fmt::format("button_{}", kind), "button_battle_disabled");
        style.icon = Atlas->getTexture(fmt::format("button_icon_{}", kind));
        style.disabledIcon = Atlas->getTexture(fmt::format("button_icon_{}_disabled", kind));
        // The higher lip gives larger shifts: -3 at rest, and -3 + 6 - 1.2 = 1.8 when pressed.
        raiseContent(style, BIG_LIP);
        buttonStyles[name] = style;
    }
    const ButtonStyle potion = slabButton("button_potion", {});
    const ButtonStyle wood = slabButton("button_small_wood", "button_small_disabled");
    // Pause and help take the size of the potion picture, so they go on matching that button if
    // the picture changes.
    const Size size{potion.up->width(), potion.up->height()};
    buttonStyles["ButtonConsumable"] = potion;
    buttonStyles["PauseButton"] = withIcon(wood, Atlas->getTexture("button_icon_pause"), size);
    buttonStyles["HelpButton"] = withIcon(wood, Atlas->getTexture("button_icon_help"), size);
}

void UiTheme::addStageButtonStyles() {
    for (const auto& [name, prefix] : {std::pair{"ButtonStageNormal", "button_stageunlocked"},
                                       {"ButtonStageMiniboss", "button_stageminiboss"},
                                       {"ButtonStageBoss", "button_stageboss"},
                                       {"ButtonStageChallenge", "button_stagechallenge"}}) {
        // The normal picture has another ending here, as in button_stageboss_enabled. The empty
        // disabled name falls back to the prefix, as in button_stageboss_disabled.
        buttonStyles[name] = skinnedButton(prefix, {}, "enabled");
    }
    // Only the normal picture is given, so the other states keep the defaults of ButtonStyle.
    buttonStyles["ButtonStageLocked"] = {.up = Atlas->getTexture("button_stagelocked"),
                                         .label = WhiteBitmapOutlineFontFormat,
                                         .soundName = "button_click"};
}

void UiTheme::addToggleStyles() {
    ButtonStyle tab = skinnedButton("tab");
    tab.selected = Atlas->getTexture("tab_selected");
    tab.borders = {10, 12, 10, 6};
    buttonStyles["ShopTabButton"] = tab;
    // Set after the shop's tab has been stored, so the fixed size applies to the stage details tab
    // alone.
    tab.size = {39, 32};
    buttonStyles["StageDetailsTabButton"] = tab;

    for (const auto& [name, prefix] : {std::pair{CheckBox::STYLE_NAME, "check"}, {RadioButton::STYLE_NAME, "radio"}}) {
        ButtonStyle style = skinnedButton(prefix);
        style.skinFillsButton = false;
        // The mark is a picture of its own, check_mark or radio_mark, added to the skin when
        // selected.
        style.selectedMark = Atlas->getTexture(fmt::format("{}_mark", prefix));
        buttonStyles[std::string(name)] = style;
    }
}

void UiTheme::addSliderStyles() {
    ButtonStyle thumb = skinnedButton("slider_thumb");
    // skinnedButton gives every style a click, which would otherwise sound when the thumb is taken
    // hold of. The two thumbs with icons are copied later and so stay silent as well.
    thumb.soundName.clear();
    raiseContent(thumb, 3);
    buttonStyles["SliderThumb"] = thumb;
    buttonStyles["SliderThumbSound"] = withIcon(thumb, Atlas->getTexture("slider_icon_sound"), {});
    buttonStyles["SliderThumbMusic"] = withIcon(thumb, Atlas->getTexture("slider_icon_music"), {});

    // Only two opposite sides have a border, so the round ends keep their shape while the track
    // stretches between them.
    const NineSliceImage::Borders roundEnds{8, 0, 8, 0};
    // Stores one style under both names. The thumb is linked by name alone, so thumbStyleName must
    // match a key in buttonStyles.
    sliderStyles[""] = sliderStyles["SliderAudio"] = {.track = skin("slider_track", roundEnds),
                                                      .fill = skin("slider_fill", roundEnds),
                                                      .thumbStyleName = "SliderThumb",
                                                      .width = 120};
}

} // namespace runevale
