/*
 * Takes a window's frame, reported or assumed, off a monitor's usable area, and shrinks a wanted
 * inside to what remains.
 */
#include "engine/runtime/WindowFrame.h"

#include <cmath>

namespace engine {

namespace {

constexpr int USUAL_TITLE_BAR_HEIGHT = 40;
constexpr int USUAL_BORDER_WIDTH = 4;

} // namespace

WindowFrame WindowFrame::orUsual(const std::optional<WindowFrame>& reported) {
    return reported.value_or(
        WindowFrame{USUAL_TITLE_BAR_HEIGHT, USUAL_BORDER_WIDTH, USUAL_BORDER_WIDTH, USUAL_BORDER_WIDTH});
}

Size WindowFrame::room(Size usable, const std::optional<WindowFrame>& reported) {
    const WindowFrame around = orUsual(reported);
    // With no frame reported, 1920 by 1080 leaves 1912 by 1036.
    return {usable.width - around.left - around.right, usable.height - around.top - around.bottom};
}

Size WindowFrame::fitted(Size wanted, Size room) {
    if (wanted.fitsIn(room))
        return wanted;
    const Rect fitted = Rect{0, 0, room.width, room.height}.fitted(wanted);
    // Rounded down, as rounding up could overstep the room: a width of 1381.33 becomes 1381.
    return {std::floor(fitted.width), std::floor(fitted.height)};
}

} // namespace engine
