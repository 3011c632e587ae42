/*
 * Registers the two circle images as named fields, beside those of Component.
 */
#include "world/scenery/SteerPoint.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void SteerPoint::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_outCircle", &SteerPoint::m_outCircle).Field("m_inCircle", &SteerPoint::m_inCircle);
}
