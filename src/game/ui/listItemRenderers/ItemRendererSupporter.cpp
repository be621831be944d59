/*
 * Shows one supporter as plain texts and two links that open web pages. initialize() creates the
 * labels once, and each draw() fills them from data() and then places them. The links read data()
 * only when touched, so a row that is handed another supporter needs no new listeners.
 */
#include "game/ui/listItemRenderers/ItemRendererSupporter.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "ServiceSettings.h"
#include "engine/controls/Label.h"
#include "engine/display/InputEvents.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"

#include <cmath>

namespace runevale {

namespace {

constexpr int DESCRIPTION_Y = 40;
constexpr int LINKS_Y = 80;

} // namespace

void ItemRendererSupporter::initialize() {
    const UiTheme& theme = *Globals::Theme;
    mBgImage =
        theme.createScale9ImageRendererBg(LayoutConstants::RENDERER_WIDTH, LayoutConstants::RENDERER_HEIGHT_SUPPORTER);
    addWindowFrame(*this, mBgImage);
    mNameLabel = addLabel(*this, {});
    mDescriptionLabel = addLabel(*this, {}, "DescriptionLabel");
    mAmountLabel = addLabel(*this, {});
    mAmountLabel->setTextFormat(theme.GreenBitmapOutlineFontFormat);
    mHandleLabel = addLink({this, [this] { Globals::openUrl(twitterUrl()); }});
    mSiteLabel = addLink({this, [this] { Globals::openUrl(data().WebsiteUrl); }});
}

// Returns a label that runs its callback when a touch begins, not when it ends. The listener holds
// a plain pointer, since a Ref kept by the label's own listener would make the label keep itself
// alive.
Ref<Label> ItemRendererSupporter::addLink(Callback<> open) {
    Ref<Label> link = add<Label>("", "DescriptionLabel");
    link->setTextFormat(Globals::Theme->OrangeBitmapFontFormat);
    link->addEventListener(TouchEvent::TOUCH, {this, [label = link.get(), open](TouchEvent& event) {
                                                   if (event.getTouch(label, TouchPhase::Began))
                                                       open();
                                               }});
    return link;
}

// Drops the handle's first character, so @rune gives the prefix plus rune. The test for an empty
// handle must stay, because substr(1) on an empty string throws std::out_of_range.
std::string ItemRendererSupporter::twitterUrl() const {
    const std::string& handle = data().TwitterHandle;
    return handle.empty() ? "" : ServiceSettings::TWITTER_PROFILE_URL_PREFIX + handle.substr(1);
}

// Texts go in before the layout, because the right-aligned labels are placed by their widths.
void ItemRendererSupporter::draw() {
    commitData();
    layOut();
}

void ItemRendererSupporter::commitData() {
    const SupporterInfo& info = data();
    mNameLabel->setText(info.Name.empty() ? "Anonymous" : info.Name);
    mDescriptionLabel->setText(
        Localize("supporters_word_definition",
                 {{"[word]", info.Word}, {"[type]", info.WordType}, {"[definition]", info.Definition}}));
    mAmountLabel->setText(Localize("supporters_donation_amount", {{"[amount]", info.DonationAmount}}));
    mHandleLabel->setText(info.TwitterHandle);
    mSiteLabel->setText(info.DisplayUrl);
}

void ItemRendererSupporter::layOut() {
    // At a width of 500, the right edge is 475 and the description wraps at 475 - 25 = 450.
    const double right = ownWidth() - SIDE_GAP;
    mBgImage->setSize(ownWidth(), ownHeight());
    mNameLabel->setPosition(SIDE_GAP, TOP_GAP);
    mAmountLabel->setPosition(std::trunc(right - mAmountLabel->width()), TOP_GAP);
    mDescriptionLabel->wrapTo(right - SIDE_GAP);
    mDescriptionLabel->setPosition(SIDE_GAP, DESCRIPTION_Y);
    mHandleLabel->setPosition(SIDE_GAP, LINKS_Y);
    mSiteLabel->setPosition(std::trunc(right - mSiteLabel->width()), LINKS_Y);
}

} // namespace runevale
