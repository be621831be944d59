// Writes a screenshot of every screen, popup, dialog and hint, to be looked through after a change.
//
//     tour [FOLDER [VIEW [STOP]]]        FOLDER is build/tour unless given; "all" stands for every view

#include "tools/tour/Tour.h"

#include <algorithm>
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
    {"shop", visitShop},          {"saving", visitSaving},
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

/// A fault that the game's fixed rules force on one picture, and why. A hint keeps 52 points from the stage's edge on
/// its hero's side, its frame is 322 wide around its 300 points of content, it stands on the side of its target that
/// it is given with its arrow on the target's centre, and its hero stands beside its frame; on these pictures no place
/// along that side, with him on either side of the frame, keeps his head off the texts.
/// The tour prints such a fault without failing, and fails where it no longer happens, so that the list holds only what
/// is true.
struct Allowance {
    std::string_view view;
    std::string_view picture;
    /// What the fault says lies where.
    std::string_view over;
    std::string_view why;
};

constexpr Allowance ALLOWANCES[] = {
    {"desktop", "tutorial-46", "the face of mortlin_tutorial (294,168 61x46) lies over the text \"STATS\"",
     "the switch-slot hint points up at the book by the left edge, so its frame is held to the edge, and its hero, "
     "on its right, stands on the menu's column of buttons wherever he drops"},
    {"small", "tutorial-34", "the face of mortlin_tutorial (124,142 61x46) lies over the text \"Best word",
     "the map hint stands above MAP inside the results: on the frame's left its hero stands on the rows' names, on "
     "its right on their values"},
};

bool allows(const Allowance& allowance, const View& view, std::string_view fault) {
    return allowance.view == view.name && fault.starts_with(fmt::format("{}: ", allowance.picture)) &&
           fault.find(allowance.over) != std::string_view::npos;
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
        bool passed = true;
        for (const std::string& fault : camera.layoutFaults()) {
            const auto allowance =
                std::ranges::find_if(ALLOWANCES, [&](const Allowance& each) { return allows(each, view, fault); });
            if (allowance == std::end(ALLOWANCES)) {
                fmt::print(stderr, "{} {}\n", view.name, fault);
                passed = false;
            } else {
                fmt::print("{} {}, allowed where {}\n", view.name, fault, allowance->why);
            }
        }
        for (const Allowance& allowance : ALLOWANCES) {
            const bool ofThisVisit =
                allowance.view == view.name && allowance.picture.starts_with(fmt::format("{}-", stop.name));
            if (ofThisVisit && std::ranges::none_of(camera.layoutFaults(), [&](const std::string& fault) {
                    return allows(allowance, view, fault);
                })) {
                fmt::print(stderr, "{} {}: no longer shows what was allowed there, {}\n", view.name, allowance.picture,
                           allowance.over);
                passed = false;
            }
        }
        return passed;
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
