/*
 * Fills a small fixed-size window from the reward's data: category title, picture, name and
 * description, top to bottom. The numeric values of the reward type and category form the text
 * tokens and picture names, so renumbering either enum would change what is shown.
 */
#include "game/ui/popups/PopupReward.h"

#include "Globals.h"
#include "Localize.h"
#include "PlaySound.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr Size SIZE{240, 185};
constexpr int PICTURE_Y = 40;
constexpr int NAME_Y = 113;
constexpr int DESCRIPTION_GAP = 5;
constexpr int NUM_SHOPS = 4;

std::string pictureName(const PopupDataReward& reward) {
    const int type = static_cast<int>(reward.EarnedRewardType);
    if (reward.EarnedRewardType > RewardType::SHOP_MORE_ITEMS_SPECIAL)
        return fmt::format("reward_icon_{}", type);
    // Types up to SHOP_MORE_ITEMS_SPECIAL share pictures in cycles of four, told apart by tier.
    // Types 1 and 5 both give 1, and type 6 at tier 2 would give (6 - 1) % 4 + 1 = 2, hence
    // reward_icon_2_2. The numbering has to start at 1, as 0 would give picture 0.
    return fmt::format("reward_icon_{}_{}", (type - 1) % NUM_SHOPS + 1, reward.Tier);
}

std::string rewardName(const PopupDataReward& reward) {
    std::string name = Localize(fmt::format("reward_name_{}", static_cast<int>(reward.EarnedRewardType)));
    // NONE marks a reward without a count, whose name is left as it is.
    if (reward.NumUnlocked != PopupDataReward::NONE)
        name = fillPlaceholders(name, {{"[number]", reward.NumUnlocked}});
    if (reward.EarnedRewardType == RewardType::DIFFICULTY_UNLOCKED)
        name = fillPlaceholders(
            name, {{"[location]", Localize(fmt::format("difficulty_name_{}", reward.DifficultyUnlocked))}});
    return name;
}

} // namespace

PopupReward::PopupReward(std::shared_ptr<PopupDataReward> popupData) : PopupClickToContinueBase(std::move(popupData)) {
    // Nothing is left to pay or apply, so a single touch closes the popup.
    addEventListener(CLICK_SHIELD_TOUCHED, {this, &PopupReward::dismiss});
}

void PopupReward::initialize() {
    const auto& reward = popupData<PopupDataReward>();
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame3(SIZE.width, SIZE.height));

    const std::string title =
        Localize(fmt::format("reward_category_name_{}", static_cast<int>(reward.EarnedRewardTypeCategory)));
    centerAcross(*addLabel(*this, title, "DescriptionLabel"), *this, SIDE_GAP);
    centerAcross(*addThemePicture(*this, pictureName(reward)), *this, PICTURE_Y);
    const Ref<Label> name = addLabel(*this, rewardName(reward));
    centerAcross(*name, *this, NAME_Y);
    const std::string description = Localize(fmt::format("reward_desc_{}", static_cast<int>(reward.EarnedRewardType)));
    // Placed from the name's actual bottom edge, so a taller name pushes the description down. A
    // name 20 high puts it at 113 + 20 + 5 = 138. The text may be 240 - 2 * 25 = 190 wide.
    centerAcross(*addLabel(*this, description, "DescriptionLabelCenterAligned", SIZE.width - 2 * SIDE_GAP), *this,
                 name->bounds().bottom() + DESCRIPTION_GAP);

    if (reward.EarnedRewardTypeCategory == RewardTypeCategory::BOOK_SLOT_UNLOCKED)
        playSound("reward_book_slot");
    PopupClickToContinueBase::initialize();
}

} // namespace runevale
