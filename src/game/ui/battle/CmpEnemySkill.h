#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefEnemySkill;

/// Names the skill that the enemy is using. In real time it hides itself again.
class CmpEnemySkill : public Control {
public:
    CmpEnemySkill();

    void setSkillDef(const DefEnemySkill& skillDef);

private:
    Ref<Label> mNameLabel;
    Ref<Tween> mHideDelayedCall;
};

} // namespace runevale
