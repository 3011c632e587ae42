#pragma once

#include "engine/scene/Fields.h"

/// Says which starter item a roulette card or an icon of the run stands for.
struct BuffInfo : engine::Component {
    int buffId = 0;  ///< A ConsumeType.

    static void Describe(engine::TypeInfo& type) {
        Component::Describe(type);
        type.Field("buffId", &BuffInfo::buffId);
    }
};
