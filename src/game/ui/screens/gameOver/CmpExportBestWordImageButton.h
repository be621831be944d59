#pragma once

#include "game/ui/widgets/CmpMainButtonWithLabel.h"

namespace engine {
struct FileResult;
}

namespace runevale {

/// Saves the picture of the battle's best word to a file of the player's choice.
class CmpExportBestWordImageButton : public CmpMainButtonWithLabel {
public:
    explicit CmpExportBestWordImageButton(int customWidth = 120, int customHeight = 30);

private:
    void exportClickedCB();
    void exportEndedCB(const FileResult& result);
};

} // namespace runevale
