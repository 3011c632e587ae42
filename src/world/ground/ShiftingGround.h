#pragma once

#include "world/ground/GroundObject.h"

/// A segment that waits for the head of the horde and then moves up or down once, shaking the street.
class ShiftingGround : public GroundObject {
public:
    /// Also makes it wait again.
    void Setup() override;
    void OnGameStep(float dtTime) override;

private:
    /// It sets off when it lies less than this far ahead of the head, in map units.
    virtual float StartDistance() const = 0;
    /// The share of the move that it makes in a second.
    virtual float Pace() const = 0;
    /// The whole move from that height, in map units.
    virtual float Travel(float fromY) const = 0;

    bool m_bStandby = false;
    bool m_bMoving = false;
    float m_moveFactor = 0;
    float m_initY = 0;
};
