#pragma once

#include "bonus/forms/Flame.h"

class VehicleObject;

/// The giant's breath: it sets humans and vehicles alight, wears parked vehicles down and blows bombs up.
class GiantZ_Lv1_Flame : public Flame {
private:
    void Sense(Met kind, engine::Object& other) override;
    static void WearDown(VehicleObject& vehicle);
};
