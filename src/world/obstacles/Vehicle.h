#pragma once

#include "world/obstacles/Obstacle.h"

class DataBindingVehicle;

/// What parked and racing vehicles share.
class Vehicle : public Obstacle {
public:
    /// The model, which indexes the vehicle tables.
    int car_ID = 0;
    bool m_bHasAnythingOnRoof = false;

    static void Describe(engine::TypeInfo& type);

    void SignalHasAnythingOnRoof() { m_bHasAnythingOnRoof = true; }
    /// The clips are chosen through the binding alone.
    void PlayAnim(std::string_view /*animName*/, bool /*bLoop*/, engine::Action /*onCompleteCallBack*/) override {}

protected:
    static constexpr Layouts SMALL_LAYOUTS{8, 10};
    static constexpr Layouts LARGE_LAYOUTS{12, 14};

    void OnCreate() override;
    /// Whole again, for a new placement: shown, and not burning.
    void Repair();
    void ShowFlames();
    /// The coins of a lucky draw. False when the vehicle has already become coins.
    bool PayOut(engine::Vec2 effectPos);
    Layouts LayoutsByModel() const;
    /// The haptic, and once for each placement the mission trigger.
    void ReportWreck();

    DataBindingVehicle* dataBinding = nullptr;

private:
    /// The child that the end of a flip switches off.
    engine::Object* art = nullptr;
    engine::Object* burnCar = nullptr;
};
