#pragma once

#include "game/ui/widgets/CmpRawReleaseButton.h"

namespace engine {
struct FileResult;
}

namespace runevale {

/// Writes the whole profile to a file of the player's choice.
class CmpExportSavesButton : public CmpRawReleaseButton {
public:
    static constexpr const char* SAVE_FILE_EXPORT_IMPORT_NAME = "runevale_export.rvd";

    explicit CmpExportSavesButton(int customWidth = DEFAULT_WIDTH, int customHeight = DEFAULT_HEIGHT);

    /// Told when the file dialog opens (true) and when it has closed (false).
    Callback<void(bool)> OnFileDialogCB;

protected:
    void onRawRelease() override;

private:
    void fileDialogClosedCB(const FileResult& result);
};

} // namespace runevale
