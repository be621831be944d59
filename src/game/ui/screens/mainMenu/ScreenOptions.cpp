/*
 * Builds the settings screen from the parts that the edition and the graphics profile allow, and
 * writes changes straight through to the profile or the desktop settings. The volume controls are
 * made in pairs by addVolumeControl, and their callbacks keep the profile and the icon's alpha in
 * step with the slider. Texture quality is different: the screen remembers the value it opened
 * with and shows a notice while the choice differs. On leaving, onDispose ends the menu music if
 * it was turned down to nothing.
 */
#include "game/ui/screens/mainMenu/ScreenOptions.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "Shell.h"
#include "engine/audio/SoundManager.h"
#include "engine/controls/CheckBox.h"
#include "engine/controls/Label.h"
#include "engine/controls/Slider.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "framework/DesktopSettings.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/PopupKeyBindings.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"
#include "game/ui/widgets/CmpMenuHelpIcon.h"
#include "game/ui/widgets/CmpResolutionChoice.h"
#include "game/ui/widgets/CmpToggleWindowedFullscreenButton.h"

#include <cmath>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr const char* MENU_MUSIC = "music_menu";
constexpr Slider::Range VOLUME_RANGE{.minimum = 0, .maximum = 1, .step = 0.01, .page = 0.05};
// Lies well under one slider step of 0.01, so the lowest step above zero still counts as sound,
// while a rounding remainder near zero counts as off.
constexpr double SILENCE = 0.001;
constexpr int SLIDER_EDGE_GAP = 5;
constexpr int DESKTOP_SLIDER_WIDTH = 110;
constexpr int HEAD_RAISE = 5;
constexpr int VOLUME_ICON_Y = 130;
constexpr int KEY_BINDINGS_BUTTON_WIDTH = 120;
constexpr int CHOICES_Y = 250;
constexpr int TEXTURE_QUALITY_X = 250;
/// Small enough to fit between the last radio button and the version line.
constexpr double RESTART_NOTICE_SCALE = 0.65;
constexpr int FULLSCREEN_TOGGLE_BOTTOM_GAP = 25;

// Centres only vertically: x is the left edge. An object 31 high around 100 gets y 84, from 84.5,
// since whole positions are kept.
void centerOn(DisplayObject& object, double x, double middleY) {
    object.setPosition(std::trunc(x), std::trunc(middleY - object.height() / 2));
}

// Centres the icon in the gap between its neighbours. With left ending at 115, right starting at
// 195 and an icon 20 wide, x is (115 + 195 - 20) / 2 = 145, which leaves 30 on both sides.
void centerBetween(DisplayObject& icon, const DisplayObject& left, const DisplayObject& right) {
    icon.setPosition(std::trunc((left.x() + left.width() + right.x() - icon.width()) / 2), VOLUME_ICON_Y);
}

const char* profileCode(GpuProfile gpuProfile) {
    switch (gpuProfile) {
    case GpuProfile::BaselineConstrained: return "BC";
    case GpuProfile::BaselineExtended: return "BE";
    // Leaves the switch for the shared return below, which also gives any other value a result.
    case GpuProfile::Baseline: break;
    }
    return "B";
}

/// Between the top of the stage and the key bindings, where centred they would reach into the header.
constexpr int KEY_BINDINGS_TOP_GAP = 4;

/// Centred, the window would cut the screen's title in half; it covers all of it instead.
int keyBindingsYOffset() {
    const double scale = Constants::IS_DESKTOP ? LayoutConstants::DESKTOP_SCALE : 1;
    const int centredTop = toInt((Constants::STAGE_HEIGHT - PopupKeyBindings::COMPONENT_HEIGHT * scale) / 2);
    // The offset is added to the centred position. If that is 10 and lies within the header, the
    // result is 4 - 10 = -6, which puts the top at 4; from the header's lower edge on, nothing is
    // shifted.
    return centredTop < ScreenBase::HEADER_HEIGHT ? KEY_BINDINGS_TOP_GAP - centredTop : 0;
}

void showKeyBindings() {
    PopupManager::getInstance().showPopup(make<PopupKeyBindings>(std::make_shared<PopupDataBase>(PopupTweenType::GROW)),
                                          true, PopupManager::DEFAULT_OVERLAY_ALPHA, nullptr, keyBindingsYOffset());
}

} // namespace

void ScreenOptions::initialize() {
    ScreenBase::initialize();
    addVolumeControls();
    if (Constants::ALLOW_KEYBOARD)
        addKeyBindingsButton();
    if (Constants::IS_DESKTOP) {
        add<CmpResolutionChoice>()->setPosition(EDGE_GAP, CHOICES_Y);
        // The only profile that gets the choice. Elsewhere the texture quality members stay null,
        // and the callback that uses them isn't bound.
        if (Constants::MAIN_CLASS->gpuProfile() == GpuProfile::BaselineExtended)
            addTextureQualityChoice();
        if (Constants::SHOW_ANALYTICS_TOGGLE)
            addAnalyticsChoice();
        addBottomShade();
    }
    if (CmpToggleWindowedFullscreenButton::isOffered()) {
        const auto toggle = add<CmpToggleWindowedFullscreenButton>();
        centerAcross(*toggle, *this, ownHeight() - toggle->height() - FULLSCREEN_TOGGLE_BOTTOM_GAP);
    }
    addVersionLine();
}

void ScreenOptions::addVolumeControls() {
    mSound = addVolumeControl("SliderThumbSound", "sound_effects", profile().soundVolume(),
                              {this, &ScreenOptions::soundChangedCB});
    mMusic = addVolumeControl("SliderThumbMusic", "sound_music", profile().musicVolume(),
                              {this, &ScreenOptions::musicChangedCB});
    const Ref<Image> head = addDecoration(*this, menuPicture("mortlin_sound"));

    // Sound stands at the left, music at the right and the head between them. The sliders and the
    // head must be placed first, since the icons are centred in the gaps that they leave.
    const double middle = gradientVerticalCenter();
    centerOn(*mSound.slider, SLIDER_EDGE_GAP, middle);
    centerOn(*mMusic.slider, ownWidth() - mMusic.slider->width() - SLIDER_EDGE_GAP, middle);
    centerOn(*head, (ownWidth() - head->width()) / 2, middle - HEAD_RAISE);
    centerBetween(*mSound.icon, *mSound.slider, *head);
    centerBetween(*mMusic.icon, *head, *mMusic.slider);
}

// Sets the value before adding the listener, so that the starting volume doesn't run changedCB.
// That callback reads mSound or mMusic, which are assigned only after this method returns. For the
// same reason the icon's alpha is set here by hand.
ScreenOptions::VolumeControl ScreenOptions::addVolumeControl(const char* thumbStyle, const char* icon, double volume,
                                                             const Callback<void(Event&)>& changedCB) {
    VolumeControl control{add<Slider>(VOLUME_RANGE, "SliderAudio", thumbStyle),
                          addDecoration(*this, menuPicture(icon))};
    control.slider->setName(icon);
    if (Constants::isDesktopOrWeb())
        control.slider->setWidth(DESKTOP_SLIDER_WIDTH);
    control.slider->setValue(volume);
    control.slider->addEventListener(Event::CHANGE, changedCB);
    control.icon->setAlpha(volume);
    return control;
}

void ScreenOptions::addKeyBindingsButton() {
    constexpr int HEIGHT = LayoutConstants::STANDARD_BUTTON_HEIGHT;
    const Callback<void(Event&)> clicked{this, &showKeyBindings};
    add<CmpMainButtonWithLabel>(Localize("button_key_bindings"), clicked, KEY_BINDINGS_BUTTON_WIDTH, HEIGHT)
        ->setPosition(ownWidth() - KEY_BINDINGS_BUTTON_WIDTH - EDGE_GAP, ownHeight() - HEIGHT - EDGE_GAP);
}

void ScreenOptions::addTextureQualityChoice() {
    mTextureQualityNotice = addLabel(*this, Localize("texture_quality_changed"));
    // Read once as the screen is built, and kept as the yardstick for textureQualityChosenCB.
    mOpeningTextureQuality = DesktopSettings::textureQuality();
    mTextureQualities = add<CmpRadioColumn>("texture_quality_", DesktopSettings::MIN_TEXTURE_QUALITY,
                                            DesktopSettings::MAX_TEXTURE_QUALITY,
                                            Callback<void(int)>{this, &ScreenOptions::textureQualityChosenCB});
    mTextureQualities->showSelected(mOpeningTextureQuality);
    mTextureQualities->setPosition(TEXTURE_QUALITY_X, CHOICES_Y);

    Label& notice = *mTextureQualityNotice;
    notice.setTextFormat(Globals::Theme->OrangeBitmapOutlineFontFormat);
    notice.setScale(RESTART_NOTICE_SCALE);
    // Placed once the column exists, as its height decides where the notice goes. It stays hidden
    // until a choice calls for it.
    notice.setPosition(TEXTURE_QUALITY_X, CHOICES_Y + mTextureQualities->height() + 1);
    notice.setVisible(false);

    const Label& heading = mTextureQualities->heading();
    centerOn(*add<CmpMenuHelpIcon>(Localize("help_texture_quality")), TEXTURE_QUALITY_X + heading.width() + EDGE_GAP,
             CHOICES_Y + heading.height() / 2);
}

void ScreenOptions::addVersionLine() {
    const std::string text =
        fmt::format("Version {} [{}]", Constants::GAME_VERSION, profileCode(Constants::MAIN_CLASS->gpuProfile()));
    const Ref<Label> line = addLabel(*this, text, "DescriptionSmallLabel");
    centerAcross(*line, *this, ownHeight() - line->height());
}

void ScreenOptions::addAnalyticsChoice() {
    const Ref<CheckBox> box = add<CheckBox>(Localize("button_allow_analytics"));
    box->setLabelPadding(CmpRadioColumn::CHECK_RADIO_LABEL_OFFSET_X);
    box->SoundName = "checkbox_toggle_off";
    box->setSelected(profile().allowAnalytics());
    // Widened by the edge gap and then set flush with the right edge, so the extra 10 act as the
    // margin.
    box->setWidth(box->width() + EDGE_GAP);
    box->setPosition(std::trunc(ownWidth() - box->width()), HEADER_HEIGHT + EDGE_GAP);
    // Captures a plain pointer: the listener belongs to the box, and a Ref in it would make the
    // box hold itself.
    box->addEventListener(Event::CHANGE, {this, [box = box.get()] { profile().setAllowAnalytics(box->isSelected()); }});

    const auto help = add<CmpMenuHelpIcon>(Localize("help_allow_analytics"));
    centerOn(*help, box->x() - help->width() - EDGE_GAP, box->y() + box->height() / 2);
}

void ScreenOptions::addBottomShade() {
    const Ref<Image> shade = addDecoration(*this, menuPicture("gradient_black"));
    shade->setSize(ownWidth(), (ownHeight() - HEADER_HEIGHT) / 2);
    shade->setY(ownHeight() - shade->height());
    // Moves the shade, added last, down to the gradient's level so that it doesn't darken the
    // controls. The lower bound of 0 keeps a negative index from being passed on.
    setChildIndex(shade, std::max(0, gradientChildIndex()));
}

void ScreenOptions::soundChangedCB() {
    const double volume = mSound.slider->value();
    profile().setSoundVolume(volume);
    profile().enableSound(volume > SILENCE);
    mSound.icon->setAlpha(volume);
}

void ScreenOptions::musicChangedCB() {
    const double volume = mMusic.slider->value();
    profile().setMusicVolume(volume);
    profile().enableMusic(volume > SILENCE);
    mMusic.icon->setAlpha(volume);
    // Starts the menu loop if nothing is playing, as when the music was off until now. The switch
    // above must be set first because musicOn is asked here, and the CurSong test keeps further
    // slider steps from starting more loops.
    if (Constants::USE_MUSIC && profile().musicOn() && !Globals::CurSong)
        Globals::CurSong = sounds().playLoop(MENU_MUSIC, volume);
}

void ScreenOptions::textureQualityChosenCB(int quality) {
    // If the setting couldn't be stored, the radio buttons go back to the stored value and the
    // notice says so.
    if (!DesktopSettings::setTextureQuality(quality)) {
        // The choice shown is the one that the next start loads.
        mTextureQualities->showSelected(DesktopSettings::textureQuality());
        mTextureQualityNotice->setText(Localize("texture_quality_not_kept"));
        mTextureQualityNotice->setVisible(true);
        return;
    }
    mTextureQualityNotice->setText(Localize("texture_quality_changed"));
    // Compares with the opening value, not the last choice: opened at 1, choosing 2 shows the
    // notice and going back to 1 hides it.
    mTextureQualityNotice->setVisible(quality != mOpeningTextureQuality);
}

void ScreenOptions::onDispose() {
    if (Globals::CurSong && profile().musicVolume() < SILENCE) {
        sounds().stop(MENU_MUSIC);
        // Cleared so that musicChangedCB finds no song and can start the loop again on a later
        // visit.
        Globals::CurSong = nullptr;
    }
}

} // namespace runevale
