/*
 * Drives a freshly started game through its title, save slots, menu screens, stage map and shop,
 * and has the camera take a picture at each stop. Each function builds its own game from the
 * camera's options, then moves it by clicks, and a click relies on the screen that the steps
 * before it left open. The name given with a shot ends the picture's file name, so it must differ
 * from the others taken with the same camera.
 */
#include "tools/tour/Tour.h"

#include "engine/data/Error.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Storage.h"
#include "tests/support/game/MapGame.h"
#include "tests/support/game/ShopGame.h"

#include <cerrno>
#include <fmt/format.h>

namespace runevale {

void visitMenus(const Camera& camera) {
    MapGame game(camera.options());
    camera.shoot(game, "title");
    game.clickToken("button_start");
    camera.shoot(game, "slots");
    game.clickNamed("saveSlot0");
    camera.shoot(game, "main");

    if (camera.isDesktop()) {
        game.clickNamed("main_button_icon_options");
        game.clickToken("texture_quality_4");
        camera.shoot(game, "quality-changed");
        // Settings that cannot be written, beside a save that can.
        struct UnwritableSettings : Storage {
            using Storage::Storage;
            void replace(const std::string& name, ByteView) override {
                throw Error("Cannot write " + pathOf(name).string() + ": No space left on device", ENOSPC);
            }
        };
        // Swapped in after the first quality change, so that only the second one meets the failing
        // `replace`. It overrides nothing else and keeps the same directory.
        runtime().setStorage(std::make_shared<UnwritableSettings>(runtime().options().storageDirectory));
        game.clickToken("texture_quality_2");
        camera.shoot(game, "quality-unkept");
        game.clickToken("button_key_bindings");
        camera.shoot(game, "keys");
    }
}

void visitScreens(const Camera& camera) {
    BattleGame game(camera.options(
        [] { Constants::SHOW_SUPPORTERS = Constants::ENDLESS_MODE_ENABLED = Constants::ARENA_MODE_ENABLED = true; }));
    constexpr std::pair<const char*, const char*> SCREENS[] = {
        {SceneMainMenu::MAIN_SELECT_MODE, "modes"},         {SceneMainMenu::MAIN_PLAYER_STATS, "statistics"},
        {SceneMainMenu::MAIN_ACHIEVEMENTS, "achievements"}, {SceneMainMenu::MAIN_SUPPORTERS, "supporters"},
        {SceneMainMenu::MAIN_OPTIONS, "options"},
    };
    for (const auto& [screen, name] : SCREENS) {
        game.showScreen(screen);
        camera.shoot(game, name);
    }
}

void visitMap(const Camera& camera) {
    constexpr int STAGES_WON = 11;
    MapGame game(camera.options());
    // The division drops its remainder, so the awards fall from 4 for stages 1 and 2 to 3 for
    // stages 3 to 5, 2 for stages 6 to 8 and 1 for stages 9 to 11. A twelfth stage would get 0.
    for (int id = 1; id <= STAGES_WON; ++id)
        game.award(id, 4 - id / 3);
    game.openMap();
    camera.shoot(game, "road", 1);
    game.clickNamed(fmt::format("stage_{}", STAGES_WON));
    for (int star = 0; star < 4; ++star) {
        game.clickNamed(fmt::format("star_tab_{}", star));
        camera.shoot(game, fmt::format("star-{}", star));
    }
    game.clickNamed("hide_stage_details");
    game.clickToken("button_story");
    camera.shoot(game, "comics");
    game.clickNamed("close");
    game.clickToken("button_quests");
    camera.shoot(game, "quests");
}

void visitShop(const Camera& camera) {
    constexpr int GEMS = 1250;
    ShopGame game(GEMS, camera.options([] { Constants::SHOW_STORE_TAB_MUSIC = true; }));
    game.save().TutorialsViewed.clear();
    game.openShop();
    camera.shoot(game, "welcome");
    game.clickToken("button_mortlin_tutorial_okay");
    for (int tab = 0; tab <= static_cast<int>(ShopType::MUSIC); ++tab) {
        game.openTab(static_cast<ShopType>(tab));
        // A tab that opens with a hint gives two pictures, and the hint has to be dismissed first
        // for the second to show the tab itself.
        if (game.showsToken("button_mortlin_tutorial_okay")) {
            camera.shoot(game, fmt::format("tab-{}-hint", tab));
            game.clickToken("button_mortlin_tutorial_okay");
        }
        camera.shoot(game, fmt::format("tab-{}", tab));
    }
    game.openTab(ShopType::CHARACTER);
    game.clickToken("button_details");
    camera.shoot(game, "character-sheet");
}

} // namespace runevale
