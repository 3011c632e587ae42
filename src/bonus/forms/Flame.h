#pragma once

#include <vector>

#include "run/horde/TagSensor.h"

/// A jet of fire. It hits whatever enters its object's trigger area, and again and again while that stays inside.
class Flame : public TagSensor {
protected:
    void OnEnable() override { m_inside.clear(); }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

    std::vector<engine::Weak<engine::Collider>> m_inside;
    float m_sinceHit = 0;
};
