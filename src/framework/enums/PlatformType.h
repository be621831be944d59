#pragma once

namespace runevale {

/// The kind of system the game runs on.
enum class PlatformType : int {
    UNKNOWN,
    DESKTOP,
    IOS,
    ANDROID,
    PLAYBOOK,
    WEB,
};

} // namespace runevale
