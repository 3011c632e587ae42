/*
 * Registers running colliders with the shared `PhysicsWorld` and describes their shapes to it. The
 * world calls `Trace` each time it syncs a collider, and rebuilds the Box2D fixtures when the
 * outline has changed. `Trace` starts with a radius of 0 and `isLine` false, so a shape sets these
 * just where it differs.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace engine {

void Collider::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("isTrigger", &Collider::isTrigger).Field("layer", &Collider::layer).Field("offset", &Collider::offset);
}

const std::string& Collider::Tag() const {
    return Owner().tag;
}

void Collider::OnEnable() {
    Shared<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Shared<PhysicsWorld>().Remove(*this);
}

void Collider::OnParentChanged() {
    // A collider that is not running has no body to move; `OnEnable` will look up its parent.
    if (IsRunning()) Shared<PhysicsWorld>().Rehome(*this);
}

void BoxCollider::Describe(TypeInfo& type) {
    Collider::Describe(type);
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::Trace(Outline& outline) const {
    const Rect box = size == Vec2{0} ? Owner().LocalRect() : Rect::Around(Vec2{0}, size);
    outline.points = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

void CircleCollider::Describe(TypeInfo& type) {
    Collider::Describe(type);
    type.Field("radius", &CircleCollider::radius);
}

void CircleCollider::Trace(Outline& outline) const {
    outline.points = {Vec2{0}};
    outline.radius = radius;
}

void CapsuleCollider::Describe(TypeInfo& type) {
    Collider::Describe(type);
    type.Field("size", &CapsuleCollider::size);
}

void CapsuleCollider::Trace(Outline& outline) const {
    // The radius comes off both ends: a size of {2, 6} gives radius 1 and the points {0, -2} and
    // {0, 2}. A square size makes the points coincide, which yields a circle.
    outline.radius = std::min(size.x, size.y) / 2;
    const Vec2 toEnd = size / 2.0F - outline.radius;
    outline.points = {-toEnd, toEnd};
}

void EdgeCollider::Describe(TypeInfo& type) {
    Collider::Describe(type);
    type.Field("points", &EdgeCollider::points).Field("edgeRadius", &EdgeCollider::edgeRadius);
}

void EdgeCollider::Trace(Outline& outline) const {
    outline.points = points;
    outline.radius = edgeRadius;
    outline.isLine = true;
}

}  // namespace engine
