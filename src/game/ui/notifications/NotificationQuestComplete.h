#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

struct DataQuest;

/// The banner of a completed quest.
class NotificationQuestComplete : public Control {
public:
    explicit NotificationQuestComplete(std::shared_ptr<DataQuest> questData);
};

} // namespace runevale
