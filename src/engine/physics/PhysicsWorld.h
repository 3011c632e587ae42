#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"

class b2World;

namespace engine {

/// Mirrors the running colliders in Box2D, which works in larger units, and turns its contacts into calls on
/// components.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Moves the collider to the rigid body that is now above it, keeping its contacts.
    void Rehome(Collider& collider);

    void Simulate(float seconds);
    CastHit Cast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers);

private:
    /// Two colliders that touch, whatever the number of their fixtures that do. The earlier use comes first.
    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> uses;
        Weak<Collider> first;
        Weak<Collider> second;
        /// From the first to the second.
        Vec2 normal;
        bool isTrigger;
    };

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void SyncBody(RigidBody& rigidBody);
    void Sync(Collider& collider);
    void Rebuild(Collider& collider) const;
    void ReadVelocities();
    void FindTouching();
    /// Reports each pair of `pairs` that is not among `others`.
    static void Report(const std::vector<Pair>& pairs, const std::vector<Pair>& others, bool begins);
    static void Deliver(Collider* own, std::uint64_t use, Collider* other, Vec2 normal, bool isTrigger, bool begins);

    /// World units to one of Box2D's.
    float m_unit;
    std::unique_ptr<b2World> m_world;
    std::vector<Collider*> m_colliders;
    std::vector<Pair> m_touching;
    std::vector<Pair> m_touchedBefore;
    Collider::Outline m_traced;
    std::uint64_t m_lastUse = 0;
    /// Counts the times that objects may have moved, so that a body with several colliders is placed once.
    std::uint64_t m_sync = 0;
};

}  // namespace engine
