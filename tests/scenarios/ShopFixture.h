#pragma once

#include "tests/support/game/ShopGame.h"

#include <gmock/gmock.h>
