#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// The frame and the buttons that all modal dialogs share. `ModalDialogManager::showDialog` shows one.
class DialogBase : public Control {
public:
    static constexpr int SIDE_GAP = 25;
    using PressCallback = Callback<void(Event&)>;

protected:
    /// Comes first: the rest is placed by the size that it gives.
    void addFrame(double width, double height);
    Ref<Button> addRefuseButton(std::string_view token, const PressCallback& onPressed);
    Ref<Button> addAcceptButton(const PressCallback& onPressed);
    /// In the middle; it only closes the dialog.
    void addOkayButton();
    /// One centred line at the top.
    void addHeadline(std::string_view text, std::string_view styleName = {});
    /// Wrapped, in the middle of the room above the buttons.
    void addMessageAboveButtons(std::string_view text, std::string_view styleName);

    double textWidth() const { return ownWidth() - 2 * SIDE_GAP; }
    double buttonTop() const;
    static void close();

private:
    Ref<Button> addButton(std::string_view styleName, std::string_view token, double x, const PressCallback& onPressed);
};

} // namespace runevale
