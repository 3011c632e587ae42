#pragma once

#include "bonus/forms/FormController.h"
#include "bonus/rider/RiderZObject.h"

/// The form RiderZ. While it lasts, the engines roar and the whole run is faster.
class RiderZController : public FormController<RiderZObject> {
public:
    void Setup(int initZombieCount, engine::Vec2 initMapPos) override;
    void Clear() override;
    /// Those that have fallen are thrown back up instead.
    void KillOutBoundZombie() override;
};
