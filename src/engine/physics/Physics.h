#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// What a cast met first; false when that was nothing.
struct CastHit {
    Collider* collider = nullptr;
    /// How far the ray or the box had travelled: 0 when it began inside.
    float distance = 0;
    /// Where the ray's tip or the box's middle then was.
    Vec2 point{0};

    explicit operator bool() const { return collider != nullptr; }
};

/// Physics filters velocities and reports contacts; it moves nothing, and runs only when the game steps it. All
/// measures are in world units.
namespace Physics {

/// One step. The begin and end calls of contacts and triggers are made inside it, after the velocities are set.
void Simulate(float seconds);

/// Casts see the objects where they are now, and meet triggers too.
CastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
CastHit BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers);

}  // namespace Physics
}  // namespace engine
