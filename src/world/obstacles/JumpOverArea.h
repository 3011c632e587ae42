#pragma once

#include "engine/scene/Component.h"

/// The trigger area above an obstacle, which tells the mission target of the first runner that jumps through it.
/// It has an object of its own, without a tag, so that the forms' radars do not take it for the obstacle.
class JumpOverArea : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// For a new placement of the obstacle.
    void Arm();
    /// Reports the jump, unless it has been reported since `Arm`.
    void Signal();

private:
    void OnTriggerEnter(engine::Collider& other) override;

    /// Whether the jump counts as one over a hole, or as one over an obstacle.
    bool overHole = false;
    bool isSignalJumpOver = false;
};
