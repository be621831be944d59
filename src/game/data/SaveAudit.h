#pragma once

#include <optional>
#include <string>

namespace runevale {

struct SavePayload;

/// Looks through a decoded profile for anything that would stop the game later: a version that cannot be migrated, ids
/// without a record in the game data, numbers that serve as indexes and are out of range. Gives the first such fault.
/// A state that is merely absent is no fault, since loading adds it.
std::optional<std::string> findSaveFault(const SavePayload& payload);

} // namespace runevale
