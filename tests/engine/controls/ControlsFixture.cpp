/*
 * Builds a theme from blank textures and a two-glyph font made in memory, so control tests need no
 * asset files and can work out positions by hand. Sounds the theme plays end up as names in a
 * vector, and counted events in integers the fixture owns, which a test reads after driving the
 * stage.
 */
#include "tests/engine/controls/ControlsFixture.h"

#include "engine/data/Xml.h"

namespace engine {
namespace {

Ref<Texture> plain(Size size) {
    return Texture::roundedRectangle(size, 0, WHITE, 1);
}

Ref<BitmapFont> blockFont() {
    // The space has no picture but still advances by 10, so a text's width is ten times its number
    // of characters, spaces included.
    const XmlDocument document(R"(<font><info size="10"/><common base="9" lineHeight="12"/><chars>
        <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
        <char id="65" x="0" y="0" width="10" height="10" xoffset="0" yoffset="0" xadvance="10"/></chars></font>)",
                               "font");
    return make<BitmapFont>(plain({10, 10})->page(), 1, document);
}

} // namespace

ControlsFixture::ControlsFixture() {
    const TextFormat text{blockFont()};
    const Skin skin{plain({10, 10})};
    const ButtonStyle button{.up = plain({60, 30}), .label = text, .padding = 5, .soundName = "click"};
    theme.labelStyles = {{"", text}, {"Right", {text.font, WHITE, Align::Right}}};
    theme.buttonStyles = {{"", button}, {"CheckBox", button}, {"RadioButton", button}};
    theme.buttonStyles["Thumb"] = {.up = plain({20, 20}), .label = text};
    theme.sliderStyles[""] = {skin, skin, "Thumb", 120};
    theme.callout = {.frame = skin, .arrow = plain({10, 10}), .padding = 5};
    theme.focusRing = theme.scrollThumb = skin;
    theme.pageDot = theme.selectedPageDot = skin.texture;
    theme.playSound = {this, [this](const std::string& name) { sounds.push_back(name); }};
}

const int& ControlsFixture::count(EventDispatcher* sender, EventType<> type) {
    // A deque keeps its elements in place when it grows at the end. The returned reference and the
    // listener's capture both rely on that; in a vector, a second count() could leave them
    // dangling.
    int& counter = mCounts.emplace_back();
    sender->addEventListener(type, {this, [&counter] { ++counter; }});
    return counter;
}

Ref<Button> ControlsFixture::addButton(Sprite* parent, Point position) {
    const Ref<Button> button = parent->add<Button>();
    button->setPosition(position.x, position.y);
    return button;
}

Ref<Quad> ControlsFixture::addOverlay() {
    const Ref<Quad> overlay = stage().add<Quad>(640, 360);
    overlay->setAlpha(0);
    return overlay;
}

} // namespace engine
