/*
 * Converts angles, wraps them into one turn and steps one towards another the short way round.
 * Values are held in radians and stay unwrapped until Normalize() is called.
 */
#include "world/geometry/Angle.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float TURN = 2 * HALF_TURN;

}  // namespace

Angle Angle::FromDeg(float deg) {
    return engine::Radians(deg);
}

float Angle::GetDegValue() const {
    return m_value_rad * (180 / HALF_TURN);
}

void Angle::Normalize() {
    if (m_value_rad < 0) m_value_rad += std::ceil(m_value_rad / -TURN) * TURN;
    // Also needed after the line above: a tiny negative angle plus a turn can round to a full
    // turn, which becomes 0 here.
    m_value_rad = std::fmod(m_value_rad, TURN);
}

Angle Angle::ShortestAngleTo(Angle other) const {
    Angle turn = other - *this;
    turn.Normalize();
    // From 10 to 350 degrees the wrapped difference is 340, so the result is -20.
    return turn.m_value_rad > HALF_TURN ? turn - TURN : turn;
}

Angle Angle::Attract(const Angle& a1, const Angle& a2, Angle step) {
    const float turn = a1.ShortestAngleTo(a2).m_value_rad;
    const float stride = std::abs(step.m_value_rad);
    // Close enough to arrive, so the target itself is returned and never overshot.
    if (&a1 == &a2 || std::abs(turn) < stride) return a2;
    return turn > 0 ? a1 + stride : a1 - stride;
}
