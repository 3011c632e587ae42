#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

/// Gives the colliders on and below its object a velocity, which gravity and contacts change. It never moves the object
/// and never turns: the game moves it by that velocity. Only colliders of which one is on a rigid body meet.
class RigidBody : public Component {
public:
    enum class Kind {
        Dynamic,
        /// Reports what it meets, but keeps its velocity.
        Kinematic,
        /// Like scenery: it has no velocity.
        Static,
    };

    Kind kind = Kind::Dynamic;
    /// World units a second. Cleared when the object is switched off.
    Vec2 velocity{0};
    /// A factor on a gravity of 9.81 world units a second squared.
    float gravityScale = 1;
    float mass = 1;
    /// Each step leaves it without a velocity, yet it reports what it meets.
    bool frozen = false;

    static void Describe(TypeInfo& type);

private:
    friend class PhysicsWorld;

    void OnSwitchedOff() override { velocity = Vec2{0}; }

    /// It exists while a running collider is on it.
    b2Body* m_body = nullptr;
    int m_colliderCount = 0;
    std::uint64_t m_syncedAt = 0;
    Affine m_matrix;
};

}  // namespace engine
