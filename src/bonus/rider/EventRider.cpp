/*
 * Extends the member relay with events that only a rider answers, and turns what the trigger area
 * meets into a rearing pose. Each call is skipped when the member is not a RiderZObject.
 */
#include "bonus/rider/EventRider.h"

#include "bonus/rider/RiderZObject.h"
#include "engine/scene/Fields.h"

void EventRider::Describe(engine::TypeInfo& type) {
    MemberRelay::Describe(type);
    type.Handler("DieBomb", &EventRider::DieBomb)
        .Handler("DieMovingCar", &EventRider::DieMovingCar)
        .Handler("ActiveSmoke", &EventRider::ActiveSmoke);
}

void EventRider::OnCreate() {
    // The base call comes first because it fills member, which the cast reads.
    MemberRelay::OnCreate();
    riderZ = dynamic_cast<RiderZObject*>(member);
}

void EventRider::DieBomb() {
    if (riderZ) riderZ->KillByBomb();
}

void EventRider::DieMovingCar() {
    if (riderZ) riderZ->KillByMovingCar();
}

void EventRider::ActiveSmoke() {
    if (riderZ) riderZ->ActiveSmoke();
}

void EventRider::Sense(Met kind, engine::Object& /*other*/) {
    if (riderZ && (kind == Met::Human || kind == Met::Parked)) riderZ->RearUp();
}
