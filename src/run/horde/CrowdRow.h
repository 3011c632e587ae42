#pragma once

#include <vector>

#include "engine/animation/Animator.h"

/// Draws a member as standing in a row further back: higher, and in shade. Neighbouring slots lie so close together
/// that a large horde would otherwise be one smear of outlines. It changes only what is seen.
class CrowdRow : public engine::Visual {
public:
    /// 0 is the front row. The member glides to a new one.
    int row = 0;

    void Modify(engine::Presentation& presentation) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void SetDepth(float depth);

    std::vector<engine::Animator*> m_figures;
    /// From 0 in the front row towards 1.
    float m_depth = 0;
};
