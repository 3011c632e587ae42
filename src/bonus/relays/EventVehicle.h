#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SortingGroup;
}

class VehicleObject;

/// Answers the events of a vehicle's clips. It sits beside the animator, on a direct child of the vehicle. Whichever of
/// `explosion` and `sgMovingCar` the template leaves out is skipped.
class EventVehicle : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// The end of every wreck: switches the parent object off.
    void FlipDone();
    /// Plays the explosion from its start.
    void Explosion();
    /// Draws the vehicle over the forms' art, or under it again.
    void SetOrderOnBonus();
    void SetOrderBelowBonus();
    void EnableSortingAndOrderOnBonus();
    void EnableSortingAndBelowOnBonus();
    void DisableSortingOrder();

private:
    void OnCreate() override;
    /// A vehicle that is used again must not begin with its last explosion.
    void OnEnable() override;

    engine::Object* explosion = nullptr;
    /// Null on a racing vehicle.
    VehicleObject* m_Vehicle = nullptr;
    engine::SortingGroup* sgMovingCar = nullptr;
};
