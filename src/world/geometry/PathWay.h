#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// A polyline. A weight is a distance along it, from its first vertex. An empty one lies at the origin.
class PathWay {
public:
    PathWay() = default;
    /// Through the first `pointCount` of `points`.
    PathWay(int pointCount, std::span<const engine::Vec2> points, bool bSmooth);

    float totalLength() const { return m_totalLength; }
    bool isSmooth() const { return m_bSmooth; }
    float GetBalanceSpeed() const { return m_balanceSpeed; }
    void SetBalanceSpeed(float balanceSpeed) { m_balanceSpeed = balanceSpeed; }

    /// A weight beyond either end gives that end.
    engine::Vec2 GetPosFromWeight(float weight) const;
    /// The first vertex up to a weight of 0, and the last one for any other.
    engine::Vec2 GetPosFromWeightNotHidden(float weight, float pad) const;
    /// The direction of travel, of length 1; zero from the end on.
    engine::Vec2 GetVelFromWeight(float weight) const;
    /// The weight of the point nearest to `pos`. `distance` gets the square of the way there, or -1 without a segment.
    float GetWeight(engine::Vec2 pos, float& distance) const;
    /// Where a traveller is after `time`, looking at most one segment ahead. Here a weight counts segments: 1.5 is the
    /// middle of the second.
    float PredictWeight(float curWeight, float time, float speed) const;

private:
    size_t SegmentAt(float weight) const;
    float LengthBefore(size_t segment) const { return segment == 0 ? 0 : m_lengths2[segment - 1]; }

    std::vector<engine::Vec2> m_points;
    // For each segment: its length, the path's length up to its end, and its direction.
    std::vector<float> m_lengths;
    std::vector<float> m_lengths2;
    std::vector<engine::Vec2> m_normals;
    float m_totalLength = 0;
    int m_pointCount = 0;
    bool m_bSmooth = false;
    float m_balanceSpeed = 1;
};
