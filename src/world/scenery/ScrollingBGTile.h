#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// An endless strip of backdrop. Its tiles move left at a share of the run's speed, and one that has passed x 0 goes to
/// the back of the row.
class ScrollingBGTile : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void Start() override;
    void Update() override;
    /// Counts time and distance from where the first tile is now.
    void Rebase();
    void LineUpFrom(float x);

    /// When the template lists none, all children.
    std::vector<engine::Object*> scrollBG;
    /// From left to right.
    std::vector<engine::Object*> scrollTiles;
    float speedOffset = 0;
    float esplapedTime = 0;
    /// Pixels a second.
    float lastSpeed = 0;
    engine::Vec2 startPos{0};
    bool hasInit = false;
    // Nothing reads these three.
    int lastIndex = 0;
    bool hasChangeSpeed = false;
    engine::Vec2 targetTunnelPos{0};
};
