/*
 * Looks up interface textures by name and offers two small helpers for placing them. Nothing is
 * cached here: each call goes through the theme or the asset manager, which must be set up by
 * then.
 */
#include "game/ui/Pictures.h"

#include "Globals.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextureAtlas.h"
#include "framework/ui/UiTheme.h"

namespace runevale {

Texture* themePicture(std::string_view name) {
    return Globals::Theme->Atlas->getTexture(name);
}

Texture* menuPicture(std::string_view name) {
    return Globals::AssetManagerInstance->getTextureAtlas("spritesheet_menus")->getTexture(name);
}

Texture* battlePicture(std::string_view name) {
    return Globals::AssetManagerInstance->getTextureAtlas("spritesheet_battle")->getTexture(name);
}

Ref<Image> addDecoration(Sprite& parent, Texture* picture) {
    Ref<Image> image = parent.add<Image>(picture);
    image->setTouchable(false);
    return image;
}

int centeredIn(double room, double length) {
    // Something longer than its room gets a negative start, so it overhangs both sides: 20 and 30
    // give -5.
    return toInt((room - length) * 0.5);
}

} // namespace runevale
