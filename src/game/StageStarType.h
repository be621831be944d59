#pragma once

namespace runevale {

/// The four stars of a story stage, each won under its own rules.
enum class StageStarType : int { NONE = -1, FINISH_STAGE = 0, TIME_LIMIT = 1, CHALLENGE = 2, PLATINUM = 3 };

} // namespace runevale
