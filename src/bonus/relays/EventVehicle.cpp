/*
 * Lets a vehicle's clips drive its explosion, its sorting group and its removal. The two events
 * that enable sorting reuse the plain order events, so the choice of order is made in one place.
 * OnEnable hides the explosion each time the object comes back into use.
 */
#include "bonus/relays/EventVehicle.h"

#include "bonus/relays/DrawnOverForms.h"
#include "engine/scene/Fields.h"
#include "world/obstacles/VehicleObject.h"

void EventVehicle::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("explosion", &EventVehicle::explosion)
        .Field("sgMovingCar", &EventVehicle::sgMovingCar)
        .Handler("FlipDone", &EventVehicle::FlipDone)
        .Handler("Explosion", &EventVehicle::Explosion)
        .Handler("SetOrderOnBonus", &EventVehicle::SetOrderOnBonus)
        .Handler("SetOrderBelowBonus", &EventVehicle::SetOrderBelowBonus)
        .Handler("EnableSortingAndOrderOnBonus", &EventVehicle::EnableSortingAndOrderOnBonus)
        .Handler("EnableSortingAndBelowOnBonus", &EventVehicle::EnableSortingAndBelowOnBonus)
        .Handler("DisableSortingOrder", &EventVehicle::DisableSortingOrder);
}

void EventVehicle::OnCreate() {
    m_Vehicle = Owner().GetInParent<VehicleObject>();
}

void EventVehicle::OnEnable() {
    if (explosion) explosion->SetActive(false);
}

void EventVehicle::FlipDone() {
    // Owner is the animator's object, so its direct parent is switched off; one more level between
    // them would leave the vehicle on.
    Owner().Parent()->SetActive(false);
}

void EventVehicle::Explosion() {
    if (!explosion) return;
    // Off and on again, because an explosion that is still active would not restart from being
    // activated alone.
    explosion->SetActive(false);
    explosion->SetActive(true);
}

void EventVehicle::SetOrderOnBonus() {
    SetDrawnOverForms(sgMovingCar, true);
}

void EventVehicle::SetOrderBelowBonus() {
    SetDrawnOverForms(sgMovingCar, false);
}

void EventVehicle::EnableSortingAndOrderOnBonus() {
    if (sgMovingCar) sgMovingCar->SetEnabled(true);
    SetOrderOnBonus();
}

void EventVehicle::EnableSortingAndBelowOnBonus() {
    if (sgMovingCar) sgMovingCar->SetEnabled(true);
    SetOrderBelowBonus();
}

void EventVehicle::DisableSortingOrder() {
    if (sgMovingCar) sgMovingCar->SetEnabled(false);
}
