#pragma once

#include "engine/data/Bitmap.h"
#include "engine/runtime/services/ReportingService.h"

#include <string>

namespace engine {

struct ShareReport {
    enum class Type { Cancelled, Failed, Finished };

    Type type;
    std::string error;
};

/// The platform's share sheet. This form is the one of a platform that has none.
class ShareService : public ReportingService<ShareReport> {
public:
    virtual bool isSupported() const { return false; }
    /// Throws an Error when the service cannot be made.
    virtual void create() {}
    virtual void release() {}
    /// Whether the player has signed in to the network on this device.
    virtual bool isAccountAvailable() const { return false; }
    virtual bool isSheetAvailable() const { return false; }
    /// The picture must live until the sheet reports.
    virtual void showSheet(const std::string& /*message*/, const Bitmap& /*picture*/) {}
};

} // namespace engine
