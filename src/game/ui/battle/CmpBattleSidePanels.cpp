/*
 * Fills the two sides of the battle screen: the recent words and the last word's definition on the
 * left, the enemy's details on the right. The panels and labels share one parent sprite, so
 * layOut() moves them together while the dirt pictures stay at the bottom. The text is fitted to
 * the panel at each update, by scaling the recent words and by cutting the definition.
 */
#include "game/ui/battle/CmpBattleSidePanels.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/data/Text.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/CmpEnemyInfoPanel.h"

#include <algorithm>

namespace runevale {

namespace {

constexpr int EDGE_GAP = 5;
constexpr int TEXT_MARGIN = 5;
constexpr int MAX_RECENT_WORDS = 4;
constexpr int MAX_DEFINITION_HEIGHT = 65;
constexpr int CUT_STEP = 5;
constexpr std::u32string_view ELLIPSIS = U"...";

// Shortens the text by CUT_STEP characters at a time until the label is low enough, measuring the
// label after each cut. A text of five characters or fewer is left whole, even if it is too tall.
void cutToHeight(Label& label, double maxHeight) {
    if (label.height() <= maxHeight)
        return;
    // Cutting whole code points keeps a character of several UTF-8 bytes from being split.
    const std::u32string text = decodeUtf8(label.text());
    for (int length = static_cast<int>(text.size()) - CUT_STEP; length > 0; length -= CUT_STEP) {
        label.setText(encodeUtf8(text.substr(0, length)));
        if (label.height() < maxHeight) {
            // The ellipsis takes the place of the last three characters that fitted. If 58
            // characters fit, 55 are kept and the dots bring it back to 58.
            const int kept = std::max(length - static_cast<int>(ELLIPSIS.size()), 0);
            label.setText(encodeUtf8(text.substr(0, kept).append(ELLIPSIS)));
            return;
        }
    }
}

} // namespace

CmpBattleSidePanels::CmpBattleSidePanels() {
    setTouchable(false);
    const Ref<Image> dirtLeft = add<Image>(battlePicture("dirt_left"));
    dirtLeft->setY(Constants::STAGE_HEIGHT - dirtLeft->height());
    const Ref<Image> dirtRight = add<Image>(battlePicture("dirt_right"));
    dirtRight->setPosition(Constants::STAGE_WIDTH - dirtRight->width(), Constants::STAGE_HEIGHT - dirtRight->height());

    mPanels = add<Sprite>();
    mRightPanel = mPanels->add<CmpEnemyInfoPanel>();
    mRightPanel->setX(Constants::STAGE_WIDTH - EDGE_GAP - mRightPanel->width());

    // The left panel copies the size of the right one, which therefore has to exist first.
    mLeftPanel = Globals::Theme->createScale9DesktopBattleDetailsBg(mRightPanel->width(), mRightPanel->height());
    mLeftPanel->setX(EDGE_GAP);
    // The labels are added after this background so that they are drawn over it.
    mPanels->addChild(mLeftPanel);

    mWordDefinitionLabel = mPanels->add<Label>("", "DescriptionSmallLabel");
    mWordDefinitionLabel->wrapTo(mLeftPanel->width() - 2 * TEXT_MARGIN);
    mWordDefinitionLabel->setPosition(EDGE_GAP + TEXT_MARGIN, mLeftPanel->height() / 2);
    mRecentWordsLabel = mPanels->add<Label>("", "DescriptionSmallLabel");
    mRecentWordsLabel->setPosition(EDGE_GAP + TEXT_MARGIN, TEXT_MARGIN);
    // Shows the recent words text with an empty list from the start. It comes last because it
    // measures the definition label.
    updateRecentWords({});
}

const DisplayObject& CmpBattleSidePanels::wordsPanel() const {
    return *mLeftPanel;
}

void CmpBattleSidePanels::layOut(double top) {
    mPanels->setY(top);
}

void CmpBattleSidePanels::updateRecentWords(const std::vector<std::string>& recentWords) {
    // The limit also keeps the iterator below from passing the start of a short list. Of six
    // words, the sixth, fifth, fourth and third are shown, in that order.
    const auto count = std::min<std::ptrdiff_t>(std::ssize(recentWords), MAX_RECENT_WORDS);
    const std::vector<std::string> newestFirst(recentWords.rbegin(), recentWords.rbegin() + count);
    mRecentWordsLabel->setText(Localize("recent_words", {{"[words]", join(newestFirst, "\n")}}));
    // A very long word would reach out of the panel and under the swap button.
    const double room = mWordDefinitionLabel->width();
    // Taking the larger width keeps the scale from rising above 1. In a room of 150, text 200 wide
    // is scaled to 0.75, and text 100 wide stays at 1.
    mRecentWordsLabel->setScale(room / std::max(mRecentWordsLabel->ownWidth(), room));
}

void CmpBattleSidePanels::updateWordDefinition(const std::string& definition) {
    // The whole text is set before cutting, so a short definition is not affected by the cut of
    // the one before it.
    mWordDefinitionLabel->setText(Localize("battle_last_word", {{"[word]", definition}}));
    cutToHeight(*mWordDefinitionLabel, MAX_DEFINITION_HEIGHT);
}

} // namespace runevale
