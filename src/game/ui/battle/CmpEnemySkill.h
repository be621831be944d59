#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefEnemySkill;

/// Names the skill that the enemy is using, until it is hidden; in real time it hides itself again. Passing, it gives
/// way to an explanation that it would lie under, or whose target it would cover.
class CmpEnemySkill : public Control {
public:
    CmpEnemySkill();

    void setSkillDef(const DefEnemySkill& skillDef);
    void show() { setNamed(true); }
    void hide() { setNamed(false); }
    /// Out of sight while `givingWay`, it comes back afterwards if it still names a skill.
    void giveWay(bool givingWay);

private:
    void setNamed(bool named);

    Ref<Label> mNameLabel;
    Ref<Tween> mHideDelayedCall;
    bool mNamed = false;
    bool mGivingWay = false;
};

} // namespace runevale
