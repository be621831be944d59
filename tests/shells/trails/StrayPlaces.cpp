/*
 * Turns a window's trail into the stands that lasted long enough, then drops those that the
 * destination excuses, so that what is left are the strays. Times are counted from step `from`,
 * not from the trail's beginning, and the result keeps the trail's order.
 */
#include "tests/shells/trails/StrayPlaces.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

using namespace std::chrono_literals;

/// At the corner of `place`, whatever its size.
bool atCornerOf(const ScreenBox& box, const ScreenBox& place) {
    // Borrowing the size of `place` makes the size comparison pass, so only x and y decide, each
    // within a pixel.
    return near({box.x, box.y, place.width, place.height}, place);
}

} // namespace

std::vector<Stand> stands(std::span<const WindowStep> trail, std::size_t from, WindowStep::Clock::time_point readAt,
                          std::chrono::milliseconds standing) {
    std::vector<Stand> all;
    const WindowStep::Clock::time_point start = from < trail.size() ? trail[from].at : readAt;
    // Standing 10 ms with looks 2 ms apart asks for 6 ms between first and last look; the default
    // of 0 would give -4 and is held at 0.
    const auto seenFor = std::max(0ms, standing - 2 * LOOK_INTERVAL);
    for (std::size_t each = from; each < trail.size(); ++each) {
        const WindowStep& step = trail[each];
        const WindowStep::Clock::time_point until = each + 1 < trail.size() ? trail[each + 1].at : readAt;
        // Judged by the looks that found it there, not by `until`, which a late look would
        // stretch.
        if (step.inside && step.lastSeen - step.at >= seenFor)
            all.push_back({*step.inside, (step.at - start) / 1ms, (until - start) / 1ms, step.frame});
    }
    return all;
}

std::vector<Stand> strayPlaces(std::span<const WindowStep> trail, std::size_t from,
                               WindowStep::Clock::time_point readAt, const Destination& destination) {
    std::vector<Stand> strays = stands(trail, from, readAt, STANDING_TIME);
    const ScreenBox& final = destination.inside;
    const std::optional<ScreenBox>&fullScreen = destination.fullScreen, &handedBackTo = destination.handedBackTo;
    std::erase_if(strays, [&](const Stand& each) {
        const bool leaving = each.to - each.from <= LEAVING_FULL_SCREEN_AT_MOST.count();
        const bool handedBackUnsized =
            leaving && fullScreen && each.inside.width == fullScreen->width &&
            each.inside.height == fullScreen->height &&
            (atCornerOf(each.inside, final) || (handedBackTo && atCornerOf(each.inside, *handedBackTo)));
        // The first check matters: without it, a step that has no frame would equal a destination
        // that has none, and be excused.
        const bool framedUnsized = destination.frame && each.frame == destination.frame &&
                                   each.to - each.from <= UNSIZED_IN_ITS_FRAME_AT_MOST.count();
        // Within a pixel of the full screen too: a manager that hands a window back puts its border around it first.
        const bool leftFullScreen = leaving && fullScreen && near(each.inside, *fullScreen);
        return near(each.inside, final) || leftFullScreen || handedBackUnsized || framedUnsized;
    });
    return strays;
}

std::vector<std::string> describe(const std::vector<Stand>& all) {
    std::vector<std::string> texts;
    for (const Stand& each : all)
        texts.push_back(fmt::format("{} from {} to {} ms", describe(each.inside), each.from, each.to));
    return texts;
}

} // namespace runevale
