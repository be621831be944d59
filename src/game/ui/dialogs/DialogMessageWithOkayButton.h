#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <string>

namespace runevale {

/// A modal message with one button, which closes it.
class DialogMessageWithOkayButton : public Control {
public:
    explicit DialogMessageWithOkayButton(const std::string& message);
};

} // namespace runevale
