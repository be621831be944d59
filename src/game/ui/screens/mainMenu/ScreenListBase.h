#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace engine {
class List;
}

namespace runevale {

/// A menu screen that is one scrolling list under its header.
class ScreenListBase : public ScreenBase {
protected:
    void initialize() override;
    void draw() override;
    virtual void fillList(List& list) = 0;

private:
    Ref<List> mList;
};

} // namespace runevale
