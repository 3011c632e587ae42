/*
 * Measures a polyline once, in the constructor, and then answers questions about positions along
 * it. The running lengths turn a distance into a segment by binary search, and the segment's start
 * and direction give the point. With n vertices there are n - 1 segments, so the three segment
 * lists are one shorter than the vertices.
 */
#include "world/geometry/PathWay.h"

#include <algorithm>

#include "foundation/util/Utils.h"

using engine::Vec2;

PathWay::PathWay(int pointCount, std::span<const Vec2> points, bool bSmooth)
    : m_pointCount(std::clamp(pointCount, 0, static_cast<int>(points.size()))), m_bSmooth(bSmooth) {
    m_points.assign(points.begin(), points.begin() + m_pointCount);
    for (size_t k = 1; k < m_points.size(); ++k) {
        const Vec2 along = m_points[k] - m_points[k - 1];
        const float length = glm::length(along);
        m_totalLength += length;
        m_lengths.push_back(length);
        m_lengths2.push_back(m_totalLength);
        // Two equal vertices in a row make a segment of length 0, whose direction is zero instead
        // of a division by 0.
        m_normals.push_back(length > 0 ? along / length : Vec2{0});
    }
}

// The first segment that ends at or after `weight`, so a vertex belongs to the segment before it.
// Callers first rule out weights from the total length on.
size_t PathWay::SegmentAt(float weight) const {
    return std::ranges::lower_bound(m_lengths2, weight) - m_lengths2.begin();
}

Vec2 PathWay::GetPosFromWeight(float weight) const {
    if (m_points.empty()) return Vec2{0};
    if (weight <= 0) return m_points.front();
    if (weight >= m_totalLength) return m_points.back();
    const size_t k = SegmentAt(weight);
    // Through (0,0), (3,0) and (3,4) the running lengths are 3 and 7. A weight of 5 falls in
    // segment 1, 2 past its start, which gives (3,2).
    return m_points[k] + (weight - LengthBefore(k)) * m_normals[k];
}

Vec2 PathWay::GetPosFromWeightNotHidden(float weight, float /*pad*/) const {
    return GetPosFromWeight(weight <= 0 ? 0 : m_totalLength);
}

Vec2 PathWay::GetVelFromWeight(float weight) const {
    if (m_normals.empty() || weight >= m_totalLength) return Vec2{0};
    return m_normals[SegmentAt(weight)];
}

float PathWay::GetWeight(Vec2 pos, float& distance) const {
    float weight = 0;
    distance = -1;
    for (size_t k = 0; k < m_lengths.size(); ++k) {
        const Vec2 nearest = Grimsurge::Utils::GetClosestPoint(m_points[k], m_points[k + 1], pos);
        const float squared = glm::dot(pos - nearest, pos - nearest);
        // The first segment must be taken regardless, as `distance` still holds -1. On a tie the
        // earlier segment wins.
        if (k > 0 && squared >= distance) continue;
        distance = squared;
        weight = LengthBefore(k) + glm::distance(m_points[k], nearest);
    }
    return weight;
}

float PathWay::PredictWeight(float curWeight, float time, float speed) const {
    if (m_lengths.empty() || curWeight >= static_cast<float>(m_pointCount - 1)) return curWeight;
    const auto k = static_cast<size_t>(std::max(curWeight, 0.0F));
    const auto segmentEnd = static_cast<float>(k + 1);
    const float timeLeft = (segmentEnd - curWeight) * m_lengths[k] / speed;
    if (time < timeLeft) return curWeight + time * speed / m_lengths[k];
    if (k + 1 == m_lengths.size()) return segmentEnd;
    // With lengths 3 and 4, a start at 0.5, a time of 2 and a speed of 1, the first segment takes
    // 1.5. The remaining 0.5 covers an eighth of the second, giving 1.125.
    return segmentEnd + (time - timeLeft) * speed / m_lengths[k + 1];
}
