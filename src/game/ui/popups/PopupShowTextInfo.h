#pragma once

#include "framework/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDataShowTextInfo.h"

namespace runevale {

/// A message in a window.
class PopupShowTextInfo : public PopupBase {
public:
    explicit PopupShowTextInfo(std::shared_ptr<PopupDataShowTextInfo> popupData) : PopupBase(std::move(popupData)) {}
};

} // namespace runevale
