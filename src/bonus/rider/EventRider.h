#pragma once

#include "bonus/relays/MemberRelay.h"

class RiderZObject;

/// The rider's relay. Its trigger area sees the humans and parked vehicles that it is about to hit.
class EventRider : public MemberRelay {
public:
    static void Describe(engine::TypeInfo& type);

    /// The ends of the two death clips.
    void DieBomb();
    void DieMovingCar();
    void ActiveSmoke();

private:
    void OnCreate() override;
    void Sense(Met kind, engine::Object& other) override;

    RiderZObject* riderZ = nullptr;
};
