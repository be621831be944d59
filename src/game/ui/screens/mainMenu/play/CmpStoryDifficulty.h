#pragma once

#include "game/ui/screens/mainMenu/play/CmpModePanelBase.h"

namespace runevale {

class DefStoryDifficulty;

/// The page of one story difficulty, with the slot's progress in it or what it takes to unlock it.
class CmpStoryDifficulty : public CmpModePanelBase {
public:
    CmpStoryDifficulty(Callback<void(Event&)> onClickCB, const DefStoryDifficulty& difficulty);

private:
    void addProgress(const DefStoryDifficulty& difficulty);
    Ref<Sprite> addCount(std::string_view icon, int done, int possible);
    void addRequirement(const DefStoryDifficulty& previous);
};

} // namespace runevale
