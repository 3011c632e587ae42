/*
 * Registers the ghost's flame as a field, after the base's own.
 */
#include "bonus/bindings/DataBindings.h"

#include "engine/scene/Fields.h"

void DataBindingGhost::Describe(engine::TypeInfo& type) {
    DataBinding::Describe(type);
    type.Field("FlameGhost", &DataBindingGhost::FlameGhost);
}
