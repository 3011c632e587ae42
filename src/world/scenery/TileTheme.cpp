/*
 * Registers the two end pictures as named fields, beside those of Component.
 */
#include "world/scenery/TileTheme.h"

#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"

void TileTheme::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("startTile", &TileTheme::startTile).Field("endTile", &TileTheme::endTile);
}
