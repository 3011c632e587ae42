#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayer.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class RigidBody;

/// A shape that blocks others, or that only notices them when it is a trigger. It follows its object; measures are in
/// the object's own space, and changes take effect in the next step.
class Collider : public Component {
public:
    /// Every shape is a convex hull or a line of points, thickened by a radius.
    struct Outline {
        std::vector<Vec2> points;
        float radius = 0;
        /// Two-sided edges from point to point, with nothing inside.
        bool isLine = false;
    };

    bool isTrigger = false;
    /// Null is the layer "Default".
    const PhysicsLayer* layer = nullptr;
    Vec2 offset{0};

    static void Describe(TypeInfo& type);

    /// That of the collider's own object.
    const std::string& Tag() const;
    /// The rigid body on or above its object; null for scenery, and while the collider is not running.
    RigidBody* Body() const { return m_rigidBody; }

private:
    friend class PhysicsWorld;

    /// Without the offset. `outline` holds the last answer, so that its memory is reused.
    virtual void Trace(Outline& outline) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    RigidBody* m_rigidBody = nullptr;
    b2Body* m_body = nullptr;
    std::vector<b2Fixture*> m_fixtures;
    /// What the fixtures were made from, measured from the body.
    Outline m_built;
    /// New each time that it begins to run, so that the contacts of an earlier use are not taken for this one's.
    std::uint64_t m_use = 0;
};

/// A touch between two solid colliders, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    /// Points from the other collider to the own one; zero when the contact ends.
    Vec2 normal;
};

class BoxCollider : public Collider {
public:
    /// Zero takes the object's rectangle.
    Vec2 size{0};

    static void Describe(TypeInfo& type);

private:
    void Trace(Outline& outline) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 1;

    static void Describe(TypeInfo& type);

private:
    void Trace(Outline& outline) const override;
};

/// A box whose two short sides are half circles.
class CapsuleCollider : public Collider {
public:
    Vec2 size{1};

    static void Describe(TypeInfo& type);

private:
    void Trace(Outline& outline) const override;
};

class EdgeCollider : public Collider {
public:
    std::vector<Vec2> points;
    float edgeRadius = 0;

    static void Describe(TypeInfo& type);

private:
    void Trace(Outline& outline) const override;
};

}  // namespace engine
