#pragma once

// What every game header starts from: the engine's names, declared but not defined, usable without their prefix.

#include "engine/Forward.h"

namespace runevale {
using namespace engine;
} // namespace runevale
