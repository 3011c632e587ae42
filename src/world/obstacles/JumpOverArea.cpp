/*
 * Reports one jump for each arming: Arm clears the flag and enables the collider, and Signal,
 * called directly or by the trigger, undoes both.
 */
#include "world/obstacles/JumpOverArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "missions/targets/MissionTargetManager.h"

using namespace engine;

void JumpOverArea::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("overHole", &JumpOverArea::overHole);
}

void JumpOverArea::Arm() {
    isSignalJumpOver = false;
    Owner().Require<Collider>().SetEnabled(true);
}

void JumpOverArea::Signal() {
    // Sets the flag and reads its old value in one go, so a second runner entering in the same
    // step reports nothing.
    if (std::exchange(isSignalJumpOver, true)) return;
    Owner().Require<Collider>().SetEnabled(false);
    MissionTargetManager::Instance()->TriggerMission(overHole ? MissionTrigger::JUMP_HOLE
                                                              : MissionTrigger::JUMP_OBSTACLE);
}

void JumpOverArea::OnTriggerEnter(Collider& other) {
    if (other.Tag() == "Player") Signal();
}
