#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/GameEvents.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/EnumName.h"

/// Sends the game events that screens may listen for, by their names.
class EventDefine : public Singleton_Template<EventDefine> {
public:
    enum class EventToSend { ShowSecondChance, ShowUpgradeInfo };

    static void SendGameEvent(EventToSend e) {
        LoggerUtils::LogFormat("CaLL EVENT {0}", EnumName(e));
        engine::Shared<engine::GameEvents>().Invoke(EnumName(e));
    }
};
