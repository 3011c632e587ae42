/*
 * Registers the field that templates can set, and takes screen points through world space into the
 * object's own space.
 */
#include "engine/ui/Touchable.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

void Touchable::Describe(TypeInfo& type) {
    Visual::Describe(type);
    type.Field("interactable", &Touchable::interactable);
}

Vec2 Touchable::ToLocal(Vec2 screenPoint) const {
    return Owner().WorldMatrix().Inverse() * Screen::ToWorld(screenPoint);
}

}  // namespace engine
