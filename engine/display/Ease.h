#pragma once

namespace engine {

/// How a movement spreads over its time.
enum class Ease { Linear, In, Out, InOut };

/// The share of the way covered after `ratio` (0 to 1) of the time.
constexpr double applyEase(Ease ease, double ratio) {
    const double rest = 1 - ratio;
    switch (ease) {
    case Ease::In: return ratio * ratio * ratio;
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::InOut: return ratio < 0.5 ? 4 * ratio * ratio * ratio : 1 - 4 * rest * rest * rest;
    case Ease::Linear: break;
    }
    return ratio;
}

} // namespace engine
