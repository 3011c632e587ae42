/*
 * Turns a member's row into a depth and applies it twice: as a shade on its figures and as a shift
 * of what is drawn. `Update` lets the depth glide after `row`, which is set from outside.
 */
#include "run/horde/CrowdRow.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

/// In pixels: where the rows converge.
constexpr Vec2 FARTHEST{14, 108};
constexpr Color SHADE{0.66F, 0.62F, 0.8F};
/// The share of the way there that is left after each row.
constexpr float FORESHORTENING = 0.6F;
constexpr float DEPTH_PER_SECOND = 1.5F;

}  // namespace

void CrowdRow::OnCreate() {
    m_figures = Owner().GetAllInChildren<Animator>(Include::Inactive);
}

void CrowdRow::OnEnable() {
    row = 0;
    SetDepth(0);
}

void CrowdRow::Update() {
    if (row == 0 && m_depth == 0) return;
    // Row 1 aims at 1 - 0.6 = 0.4 and row 2 at 1 - 0.36 = 0.64, so further rows lie ever closer
    // together.
    const float depth = 1 - std::pow(FORESHORTENING, static_cast<float>(row));
    SetDepth(MoveTowards(m_depth, depth, DEPTH_PER_SECOND * Time::Delta()));
}

void CrowdRow::SetDepth(float depth) {
    m_depth = depth;
    for (Animator* figure : m_figures) figure->color = Lerp(Color{}, SHADE, depth).WithAlpha(1);
}

void CrowdRow::Modify(Presentation& presentation) const {
    presentation.matrix.origin += presentation.matrix.Direction(FARTHEST * m_depth);
}
