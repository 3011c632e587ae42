/*
 * Measures the curve once as running lengths over short straight steps, so that a share of the
 * total can be turned back into a step number and from there into a point.
 */
#include "foundation/util/SplinePath.h"

#include <algorithm>

using engine::Vec2;

namespace {

/// The length between two points is measured in so many straight steps.
constexpr int RESOLUTION = 10;

}  // namespace

SplinePath::SplinePath(const std::vector<Vec2>& points) : m_points(points), m_lengths{0} {
    // A span needs a neighbour on both sides, so 5 points make 2 spans, 20 steps and 21 lengths.
    const int steps = (static_cast<int>(points.size()) - 3) * RESOLUTION;
    for (int step = 0; step < steps; ++step) {
        const auto from = static_cast<float>(step);
        m_lengths.push_back(m_lengths.back() + glm::distance(AtStep(from), AtStep(from + 1)));
    }
}

Vec2 SplinePath::At(float share) const {
    const float length = std::max(share, 0.0f) * m_lengths.back();
    // The first length above the wanted one, so the division below is never by 0, even where
    // points coincide.
    const auto next = std::ranges::upper_bound(m_lengths, length);
    if (next == m_lengths.end()) return m_points[m_points.size() - 2];
    const auto last = next - 1;
    return AtStep(static_cast<float>(last - m_lengths.begin()) + (length - *last) / (*next - *last));
}

Vec2 SplinePath::AtStep(float step) const {
    // The curve's last step belongs to the last span: with 5 points, step 20 would be span 2, but
    // becomes span 1 with t = 1.
    const size_t span = std::min(static_cast<size_t>(step) / RESOLUTION, m_points.size() - 4);
    const float t = step / RESOLUTION - static_cast<float>(span);
    const Vec2 before = m_points[span];
    const Vec2 from = m_points[span + 1];
    const Vec2 to = m_points[span + 2];
    const Vec2 after = m_points[span + 3];
    const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec2 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}
