#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <vector>

namespace engine {
struct FileResult;
}

namespace runevale {

class CmpExportSavesButton;
class CmpSaveFile;

/// The title screen's window with a row for each save slot, and the export and import buttons beside it.
class CmpSaveFileSelect : public Control {
public:
    static constexpr int GAP = 20;
    static constexpr int SAVE_FILE_COMPONENT_VERTICAL_GAP = 4;

    explicit CmpSaveFileSelect(Callback<void(int)> selectedCB) : mSelectedCB(std::move(selectedCB)) {}

    void addClickHandlers();
    void removeClickHandlers();
    /// Brings the rows and the buttons up to date with the profile.
    void redraw();

protected:
    void initialize() override;
    void draw() override;

private:
    void addTransferButtons();
    void fileDialogCB(bool isOpen);
    void importClickedCB();
    void importFileReadCB(const FileResult& result);
    void importFinishedCB();

    Callback<void(int)> mSelectedCB;
    std::vector<Ref<CmpSaveFile>> mRows;
    Ref<CmpExportSavesButton> mExportButton;
};

} // namespace runevale
