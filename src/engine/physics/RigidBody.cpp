/*
 * Registers kind, gravity scale and mass by name, with the names of the kinds in the order of
 * Kind.
 */
#include "engine/physics/RigidBody.h"

#include "engine/scene/Fields.h"

namespace engine {

void RigidBody::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Choice("kind", &RigidBody::kind, {"dynamic", "kinematic", "static"});
    type.Field("gravityScale", &RigidBody::gravityScale).Field("mass", &RigidBody::mass);
}

}  // namespace engine
