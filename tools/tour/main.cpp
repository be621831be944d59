// Writes a screenshot of every screen, popup, dialog and hint, to be looked through after a change.
//
//     tour [FOLDER [VIEW [STOP]]]        FOLDER is build/tour unless given; "all" stands for every view

#include "tools/tour/Tour.h"

#include <fmt/format.h>

namespace runevale {
namespace {

struct View {
    std::string_view name;
    GameOptions options;
};

struct Stop {
    std::string_view name;
    void (*visit)(const Camera&);
};

constexpr Stop STOPS[] = {
    {"location", visitLocations}, {"hud", visitHud},        {"star", visitStars},   {"encounter", visitEncounters},
    {"mode", visitModes},         {"dialog", visitDialogs}, {"popup", visitPopups}, {"tutorial", visitTutorials},
    {"menu", visitMenus},         {"screen", visitScreens}, {"map", visitMap},      {"results", visitResults},
    {"shop", visitShop},
};

/// Stages of 640 x 360, 480 x 320, 812 x 375 and 683 x 512 points.
std::vector<View> views() {
    return {
        {"desktop", {.edition = Edition::Desktop}},
        {"small", {.edition = Edition::Touch, .device = iosDevice(960, 640)}},
        {"wide", {.edition = Edition::Touch, .device = iosDevice(2436, 1125)}},
        {"tablet", {.edition = Edition::Touch, .device = iosDevice(2732, 2048)}},
    };
}

bool visit(const Stop& stop, const View& view, const std::filesystem::path& folder, const FaceTable& faces) {
    try {
        std::filesystem::create_directories(folder / view.name);
        const Camera camera(view.options, folder / view.name / stop.name, faces);
        stop.visit(camera);
        // A count to follow from change to change, as the frames come to stand clear of the texts or cover them whole.
        fmt::print("{} {}: {} texts cut by a frame\n", view.name, stop.name, camera.cutTexts().size());
        for (const std::string& text : camera.cutTexts())
            fmt::print("{} {}\n", view.name, text);
        for (const std::string& fault : camera.layoutFaults())
            fmt::print(stderr, "{} {}\n", view.name, fault);
        return camera.layoutFaults().empty();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} {}: {}\n", view.name, stop.name, error.what());
        return false;
    }
}

int tour(const std::filesystem::path& folder, std::string_view viewName, std::string_view stopName) {
    const FaceTable faces = FaceTable::load(Runtime::findResourceDirectory("runevale") / FaceTable::FILE_NAME);
    int visits = 0;
    int failures = 0;
    for (const View& view : views()) {
        for (const Stop& stop : STOPS) {
            if ((viewName != "all" && viewName != view.name) || (stopName != "all" && stopName != stop.name))
                continue;
            ++visits;
            failures += visit(stop, view, folder, faces) ? 0 : 1;
        }
    }
    if (visits == 0)
        fmt::print(stderr, "No such view or stop. Usage: tour [FOLDER [VIEW [STOP]]]\n");
    return visits > 0 && failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace runevale

int main(int argc, char** argv) {
    const auto argument = [&](int index, const char* fallback) { return index < argc ? argv[index] : fallback; };
    try {
        return runevale::tour(argument(1, "build/tour"), argument(2, "all"), argument(3, "all"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
