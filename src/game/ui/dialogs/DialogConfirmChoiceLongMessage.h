#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <string>

namespace runevale {

/// A modal yes or not-now question with a long text. The answer's callback runs while the dialog still shows.
class DialogConfirmChoiceLongMessage : public Control {
public:
    DialogConfirmChoiceLongMessage(Callback<> yesClickedCB, const std::string& message, Callback<> noClickedCB = {});
};

} // namespace runevale
