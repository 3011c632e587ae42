#pragma once

#include "engine/scene/Component.h"

/// The older second chance: a revive without an ad or a countdown.
class OneMoreChange : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void Show();
    void OnRebornButtonClicked();
    void OnExitClicked();
};
