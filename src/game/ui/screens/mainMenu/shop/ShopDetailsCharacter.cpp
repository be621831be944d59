/*
 * Answers the second button of a character's panel by logging the click and opening a dialog on
 * the shown item's definition.
 */
#include "game/ui/screens/mainMenu/shop/ShopDetailsCharacter.h"

#include "Utils.h"
#include "game/ui/dialogs/DialogCharacterDetails.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {

void ShopDetailsCharacter::onPreviewClickedCB() {
    Utils::logInfo("Preview button clicked for character " + item().itemName() + ", so showing details dialog");
    showShopDialog(make<DialogCharacterDetails>(def()));
}

} // namespace runevale
