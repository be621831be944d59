/*
 * Fills the list with a sorted copy of the supporters, so the order kept in the settings stays as
 * it is.
 */
#include "game/ui/screens/mainMenu/ScreenStatsSupporters.h"

#include "ServiceSettings.h"
#include "engine/controls/List.h"
#include "game/ui/listItemRenderers/ItemRendererSupporter.h"

#include <algorithm>
#include <tuple>

namespace runevale {

namespace {

// Both fields compare descending: between equal amounts the greater date leads. Entries equal in
// both keep their order through the stable sort.
bool sortByDonationAmount(const SupporterInfo& first, const SupporterInfo& second) {
    return std::tie(first.DonationAmount, first.Date) > std::tie(second.DonationAmount, second.Date);
}

} // namespace

void ScreenStatsSupporters::fillList(List& list) {
    std::vector<SupporterInfo> supporters = ServiceSettings::SUPPORTERS;
    std::ranges::stable_sort(supporters, sortByDonationAmount);
    list.setItems<ItemRendererSupporter>(supporters);
}

} // namespace runevale
