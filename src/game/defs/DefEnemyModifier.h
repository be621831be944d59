#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// One kind of damage-modifier rule, which supplies the rule's text. The flags only guide whoever writes the data.
class DefEnemyModifier : public DefBase {
public:
    int DefId = 0;
    bool UseValue1 = false;
    bool UseValue2 = false;
    bool UseValue3 = false;

    static const FieldTable<DefEnemyModifier>& fields();

    std::string desc() const;
};

} // namespace runevale
