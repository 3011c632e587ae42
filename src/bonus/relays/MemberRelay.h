#pragma once

#include "run/horde/TagSensor.h"

class RunnerBinding;
class ZombieObject;

namespace engine {
class SortingGroup;
}

/// Answers the events that the clips of all members have. It sits beside the animator, whose object may also carry a
/// trigger area. Without a member above it, as in a menu, it does nothing.
class MemberRelay : public TagSensor {
public:
    static void Describe(engine::TypeInfo& type);

    /// A member is drawn over the others from the first of these to the second.
    virtual void InitAppear();
    virtual void AppearFinish();
    /// Clips call it "SpeedNormal" or "NormalSpeed".
    virtual void SpeedNormal();

protected:
    void OnCreate() override;
    void Sense(Met /*kind*/, engine::Object& /*other*/) override {}

    ZombieObject* member = nullptr;

private:
    RunnerBinding* binding = nullptr;
    engine::SortingGroup* sortingGroup = nullptr;
};
