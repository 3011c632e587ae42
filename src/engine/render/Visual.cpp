/*
 * Adds the colour to the fields that a visual already describes.
 */
#include "engine/render/Visual.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(TypeInfo& type) {
    Visual::Describe(type);
    type.Field("color", &Graphic::color);
}

}  // namespace engine
