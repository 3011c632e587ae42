#pragma once

#include "engine/scene/Component.h"

/// A magnet: while it is enabled, it pulls in the coins that enter its object's trigger area.
class Absorb_Diamond_Trigger : public engine::Component {
private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Where the coins fly to.
    engine::Object* currentPlayerTrans = nullptr;
    /// The trigger area's own object. Nothing reads it.
    engine::Object* radarTransform = nullptr;
};
