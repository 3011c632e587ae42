#pragma once

#include "world/ground/ShiftingGround.h"

/// A segment that changes lane, within a second, once the horde has stepped onto it. No level uses it.
class GroundSwitchObject : public ShiftingGround {
private:
    float StartDistance() const override;
    float Pace() const override { return 1; }
    float Travel(float fromY) const override;
};
