/*
 * Takes a stop's pictures and checks what they show: `shoot` lets the screen settle and hands over
 * to `snap`, which saves the image, rejects unfinished texts and gathers the layout check's
 * findings across all pictures of the camera.
 */
#include "tools/tour/Tour.h"

#include "Constants.h"
#include "engine/data/Error.h"
#include "game/ui/notifications/NotificationBase.h"

#include <fmt/format.h>
#include <regex>

namespace runevale {

GameOptions Camera::options(std::function<void()> configure) const {
    // Works on a copy, so one stop's configure function never carries over to the next.
    GameOptions options = mOptions;
    options.configure = std::move(configure);
    return options;
}

void Camera::shoot(GameDriver& game, std::string_view name, double settleSeconds) const {
    game.advance(settleSeconds);
    game.waitFor(
        "the last banner to leave", [&] { return !game.find<NotificationBase>(); }, 120);
    snap(game, name, 0);
}

void Camera::snap(GameDriver& game, std::string_view name, double delaySeconds) const {
    constexpr double PIXELS_PER_POINT = 2;
    game.host().drawable = {Constants::STAGE_WIDTH * PIXELS_PER_POINT, Constants::STAGE_HEIGHT * PIXELS_PER_POINT};
    game.step();
    game.advance(delaySeconds);
    game.saveScreenshot(fmt::format("{}-{}.png", mPrefix.string(), name));

    // Matches a word in angle brackets, such as <name>, or a lower-case key in square ones, such
    // as [button_start]; [OK] passes. The image is already saved when this raises an error, so it
    // can be looked at.
    static const std::regex UNFINISHED(R"(<\w+>|\[[a-z_0-9]+\])");
    for (const std::string& text : game.showingTexts()) {
        if (std::regex_search(text, UNFINISHED))
            throw Error(fmt::format("The picture \"{}\" shows an unfinished text: {}", name, text));
    }
    const Rect stageArea{0, 0, stage().stageWidth(), stage().stageHeight()};
    const std::string picture = fmt::format("{}-{}", mPrefix.filename().string(), name);
    for (const std::string& fault : mLayoutCheck.faults(stage(), stageArea))
        mLayoutFaults.push_back(fmt::format("{}: {}", picture, fault));
    for (const std::string& text : mLayoutCheck.cutTexts(stage(), stageArea))
        mCutTexts.push_back(fmt::format("{}: {}", picture, text));
}

} // namespace runevale
