#pragma once

#include "Common.h"
#include "engine/controls/PictureButton.h"

namespace runevale {

/// A small question mark that explains what it stands beside.
class CmpMenuHelpIcon : public PictureButton {
public:
    explicit CmpMenuHelpIcon(std::string text);

private:
    void clickCB();

    std::string mText;
};

} // namespace runevale
