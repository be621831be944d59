#pragma once

#include "tests/support/game/MapGame.h"

#include <gmock/gmock.h>
