#pragma once

#include <vector>

#include "run/BaseObject.h"

namespace engine {
class BoxCollider;
class Image;
}  // namespace engine

/// A plainer kind of ground, a box with its pictures stretched evenly over it. No level uses it.
class SegmentObject : public BaseObject {
public:
    /// In map units.
    void SetSize(float size_x, float size_y);
    engine::Vec2 mapSize() const { return m_mapSize; }
    virtual void Setup() {}
    void OnGameStep(float dtTime) override;

private:
    std::vector<engine::Image*> m_tileList;
    engine::BoxCollider* m_boxCollider2D = nullptr;
    engine::Vec2 m_mapSize{0};
};
