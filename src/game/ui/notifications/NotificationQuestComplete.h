/*
 * Declares a banner that shares ownership of its quest's data, which therefore lasts until the
 * banner goes, even if other owners drop it.
 */
#pragma once

#include "game/ui/notifications/NotificationBase.h"

#include <memory>

namespace runevale {

struct DataQuest;

/// The banner of a completed quest.
class NotificationQuestComplete : public NotificationBase {
public:
    explicit NotificationQuestComplete(std::shared_ptr<DataQuest> questData) : mQuestData(std::move(questData)) {}

protected:
    void initialize() override;

private:
    std::shared_ptr<DataQuest> mQuestData;
};

} // namespace runevale
