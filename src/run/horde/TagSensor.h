#pragma once

#include "engine/scene/Object.h"
#include "run/horde/Encounter.h"

/// A trigger area of a runner that is told what enters it. Many members' areas reach one obstacle in the same step, so
/// it passes over whatever an earlier one has already removed.
class TagSensor : public engine::Component {
protected:
    virtual void Sense(Met kind, engine::Object& other) = 0;

    void OnTriggerEnter(engine::Collider& other) override {
        if (other.IsRunning()) Sense(KindOf(other), other.Owner());
    }
};
