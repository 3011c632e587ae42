#pragma once

#include "foundation/defines/GameDefines.h"
#include "run/BaseObject.h"

/// A rectangle on the map that marks a zone for developers, and goes when the zone has passed.
class ZoneDebugArea : public BaseObject {
public:
    /// In map units.
    void SetSize(engine::Vec2 size) {
        m_mapSize = size;
        Owner().size = size * GameDefines::GAME_UNIT;
    }

    virtual void Setup() {}

    void OnGameStep(float dtTime) override {
        constexpr float VANISHES_AT = -8;
        BaseObject::OnGameStep(dtTime);
        if (mapPos().x < VANISHES_AT - m_mapSize.x) Owner().SetActive(false);
    }

private:
    engine::Vec2 m_mapSize{0};
};
