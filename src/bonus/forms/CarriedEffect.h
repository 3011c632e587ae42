#pragma once

#include "engine/routines/Tween.h"
#include "engine/scene/Object.h"

/// Marks a pooled effect that hangs under a runner. It ends when the runner goes, or it would come back with that
/// runner's next use.
class CarriedEffect : public engine::Component {
private:
    void OnSwitchedOff() override {
        engine::Tween::StopAll(&Owner());
        Owner().SetActive(false);
    }
};
