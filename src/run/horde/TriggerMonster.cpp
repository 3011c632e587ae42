/*
 * Sets `Collide` on the animation binding when a human enters the area of the member in slot 0,
 * unless its `_Collide` clip is already playing.
 */
#include "run/horde/TriggerMonster.h"

#include "bonus/bindings/DataBindings.h"
#include "run/horde/ZombieObject.h"

void TriggerMonster::OnCreate() {
    dataBindingMonster = Owner().GetInParent<DataBindingMonster>();
    zombieObject = Owner().GetInParent<ZombieObject>();
}

void TriggerMonster::Sense(Met kind, engine::Object& /*other*/) {
    if (kind != Met::Human || zombieObject->alignIdx() != 0 || !dataBindingMonster) return;
    const std::string lunge = dataBindingMonster->ani->Owner().name + "_Collide";
    if (dataBindingMonster->GetCurrentNameAnimationClip() != lunge) dataBindingMonster->Collide = true;
}
