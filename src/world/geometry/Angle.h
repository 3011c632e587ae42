#pragma once

/// An angle that converts to and from radians.
class Angle {
public:
    Angle(float radians = 0) : m_value_rad(radians) {}
    static Angle FromDeg(float deg);

    explicit operator float() const { return m_value_rad; }
    float GetRadValue() const { return m_value_rad; }
    float GetDegValue() const;

    Angle operator+(Angle other) const { return m_value_rad + other.m_value_rad; }
    Angle operator-(Angle other) const { return m_value_rad - other.m_value_rad; }
    Angle operator*(float factor) const { return m_value_rad * factor; }
    Angle operator/(float divisor) const { return m_value_rad / divisor; }

    /// Takes whole turns off or adds them, until it lies in [0, 2 pi).
    void Normalize();
    /// The turn from this angle to `other`, in (-pi, pi].
    Angle ShortestAngleTo(Angle other) const;
    /// `a1` turned the short way towards `a2`, by at most the size of `step`.
    static Angle Attract(const Angle& a1, const Angle& a2, Angle step);

private:
    float m_value_rad;
};
