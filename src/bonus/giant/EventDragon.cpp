/*
 * Kills and counts the humans that the jaws reach, and starts the bite clip for them and for
 * vehicles. Handlers called by name restore the playback speed and block jumps during a car clip.
 */
#include "bonus/giant/EventDragon.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/scene/Fields.h"
#include "run/HumanObject.h"
#include "run/horde/Outcomes.h"

void EventDragon::Describe(engine::TypeInfo& type) {
    TagSensor::Describe(type);
    type.Handler("SpeedNormal", &EventDragon::SpeedNormal)
        .Handler("StartCollideCar", &EventDragon::StartCollideCar)
        .Handler("EndCollideCar", &EventDragon::EndCollideCar);
}

void EventDragon::OnCreate() {
    dataBinding = Owner().GetInParent<DataBindingDragon>();
}

void EventDragon::SpeedNormal() {
    dataBinding->SpeedNormal();
}

void EventDragon::Sense(Met kind, engine::Object& other) {
    if (kind == Met::Human) {
        auto& human = other.Require<HumanObject>();
        // A human of a vehicle is left alone, without even a bite.
        if (human.IsVehicleHuman()) return;
        human.deadByBonus = BonusType::GiantZ;
        human.Kill(nullptr);
        Outcomes::Count(CollectAction::INGAME_EAT_HUMAN, BonusType::GiantZ);
    } else if (kind != Met::Parked && kind != Met::Racing) {
        return;
    }
    // Not set again while that clip is playing, or the bite would be asked for twice.
    if (dataBinding->GetCurrentNameAnimationClip() != "Dragon_Collide_Human") dataBinding->CollideHuman = true;
}
