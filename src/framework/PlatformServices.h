#pragma once

namespace runevale {

/// Starts the services that differ by platform.
struct PlatformServices {
    /// Once, at launch.
    static void startAnalytics();
    /// Creates the wrappers of leaderboards, sharing, the rate prompt and adverts in `Globals`. Called again at each
    /// activation, it lets them finish a start that could not be completed before.
    static void start();
};

} // namespace runevale
