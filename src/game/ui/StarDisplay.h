#pragma once

#include "Common.h"
#include "game/StageStarType.h"

#include <array>
#include <string>

namespace runevale {

class DefStage;
struct DataStage;

// How the stage details and the results present the four stars of a stage.

inline constexpr std::array STAGE_STARS{StageStarType::FINISH_STAGE, StageStarType::TIME_LIMIT,
                                        StageStarType::CHALLENGE, StageStarType::PLATINUM};

enum class StarSize { Small, Large };

Texture* starPicture(StageStarType star, bool earned, StarSize size);
/// What the star asks for, with the slot's record and the hero's present time bonus.
std::string describeStar(const DefStage& stage, StageStarType star);
/// The optional stars wait for the finish star, and the platinum one for all three.
bool starIsLocked(const DataStage& progress, StageStarType star);

} // namespace runevale
