#pragma once

#include "tests/support/game/BattleGame.h"

#include <gmock/gmock.h>
