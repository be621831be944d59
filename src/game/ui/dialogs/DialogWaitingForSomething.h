#pragma once

#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// A message with running dots and no button; its opener closes it.
class DialogWaitingForSomething : public DialogBase {
public:
    explicit DialogWaitingForSomething(std::string message) : mMessage(std::move(message)) {}

protected:
    void initialize() override;

private:
    void showDots(int count);

    std::string mMessage;
    Ref<Label> mLabel;
};

} // namespace runevale
