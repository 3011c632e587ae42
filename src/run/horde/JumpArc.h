#pragma once

/// The parabola a runner follows while it jumps. Holding the touch stretches it.
struct JumpArc {
    float steepness;     ///< Map units of rise per second of flight, times four; negative for a dip.
    float baseDuration;  ///< Seconds in the air, without the hold.

    constexpr float Duration(float hold = 0) const { return baseDuration + hold; }

    /// Map units above the take-off. Past the arc's end it goes on falling.
    constexpr float HeightAt(float time, float hold = 0) const {
        const float fromPeak = time / Duration(hold) - 0.5F;
        return steepness * Duration(hold) * (0.25F - fromPeak * fromPeak);
    }
};
