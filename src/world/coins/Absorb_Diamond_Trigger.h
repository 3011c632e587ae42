#pragma once

#include "engine/scene/Component.h"

/// A magnet: while it is enabled, it pulls in the coins that enter its object's trigger area.
class Absorb_Diamond_Trigger : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
