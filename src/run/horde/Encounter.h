#pragma once

#include "engine/physics/Collider.h"

/// What a runner, or one of its trigger areas, can come up against.
enum class Met { Other, Ground, Human, Parked, Racing, Bomb };

/// By the collider's tag.
Met KindOf(const engine::Collider& collider);

/// How a runner's body touched something. A corner can be both front and roof.
struct Encounter {
    /// The runner is to the left of it.
    bool front = false;
    /// The runner is above its top.
    bool roof = false;
    /// From the thing touched to the runner.
    engine::Vec2 normal{0};
};
