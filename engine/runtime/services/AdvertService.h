#pragma once

#include "engine/runtime/services/ReportingService.h"

#include <string>

namespace engine {

enum class AdvertKind { RewardedVideo, Interstitial };

struct AdvertReport {
    enum class Type { Cached, FailedToLoad, Clicked, Completed, Closed, Dismissed };

    AdvertKind kind;
    Type type;
    std::string location;
    std::string error;
};

/// The platform's advert network. This form is the one of a platform that has none.
/// A video that is watched to its end reports Completed before Closed or Dismissed, or in the same frame.
class AdvertService : public ReportingService<AdvertReport> {
public:
    virtual bool isSupported() const { return false; }
    virtual void start(const std::string& /*appId*/, const std::string& /*appSignature*/) {}
    virtual void cache(AdvertKind, const std::string& /*location*/) {}
    virtual bool isCached(AdvertKind, const std::string& /*location*/) const { return false; }
    virtual void show(AdvertKind, const std::string& /*location*/) {}
};

} // namespace engine
