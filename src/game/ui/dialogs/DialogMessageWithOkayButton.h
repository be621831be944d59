#pragma once

#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// A modal message with one button, which closes it.
class DialogMessageWithOkayButton : public DialogBase {
public:
    /// Shows the message now, or when the dialog that is up has gone.
    static void showWhenFree(const std::string& message);

    explicit DialogMessageWithOkayButton(std::string message) : mMessage(std::move(message)) {}

protected:
    void initialize() override;

private:
    std::string mMessage;
};

} // namespace runevale
