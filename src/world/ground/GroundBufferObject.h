#pragma once

#include "world/ground/ShiftingGround.h"

/// The platform that waits deep in a hole and rises by four lanes as the horde comes close.
class GroundBufferObject : public ShiftingGround {
public:
    /// In map units.
    static constexpr float RISE = 4.8F;

private:
    float StartDistance() const override;
    float Pace() const override;
    float Travel(float /*fromY*/) const override { return RISE; }
};
