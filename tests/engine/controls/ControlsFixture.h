#pragma once

#include "engine/controls/Button.h"
#include "engine/display/InputEvents.h"
#include "tests/support/engine/StageDriver.h"

#include <deque>
#include <gmock/gmock.h>

namespace engine {

/// A 640 x 360 stage with a plain theme: buttons are 60 x 30, and each letter is 10 wide on a line of 12.
class ControlsFixture : public testing::Test, public Owner {
protected:
    ControlsFixture();

    /// Counts the events of one name from now on.
    const int& count(EventDispatcher* sender, EventType<> type);
    static Ref<Button> addButton(Sprite* parent, Point position);
    static Ref<Quad> addOverlay();

    StageDriver driver;
    ControlTheme theme;
    std::vector<std::string> sounds;

private:
    std::deque<int> mCounts;
};

} // namespace engine
