#pragma once

#include "engine/core/Callback.h"

#include <utility>

namespace engine {

/// A native service that answers later, by sending reports to one handler on the game's thread.
template <class Report>
class ReportingService {
public:
    using Handler = Callback<void(const Report&)>;

    virtual ~ReportingService() = default;

    /// An empty handler stops the reports.
    void setReportHandler(Handler handler) { mHandler = std::move(handler); }

protected:
    void report(const Report& report) const { mHandler(report); }

private:
    Handler mHandler;
};

} // namespace engine
