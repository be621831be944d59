#pragma once

#include "tests/support/game/PopupGame.h"

#include <gmock/gmock.h>
