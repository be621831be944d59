#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

enum class MortlinTutorialType : int;

/// A hint from the hero. It calls back once, on its okay button or its disposal, and disposal marks it as seen.
class CmpMortlinTutorial : public Control {
public:
    CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB);
};

} // namespace runevale
