/*
 * Draws the whole picture in the sprite's colour, or nothing when there is no picture or a part is
 * named.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void Sprite::Describe(TypeInfo& type) {
    Graphic::Describe(type);
    type.Field("picture", &Sprite::picture).Field("part", &Sprite::part);
}

void Sprite::Draw(const Painter& painter) {
    if (picture && part.empty()) painter.Draw(*picture, color);
}

}  // namespace engine
