#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// One kind of enemy skill. Its flags only guide whoever writes the data.
class DefEnemySkillType : public DefBase {
public:
    int DefId = 0;
    bool UseValue1 = false;
    bool UseValue2 = false;
    bool UseValue3 = false;

    static const FieldTable<DefEnemySkillType>& fields();
};

} // namespace runevale
