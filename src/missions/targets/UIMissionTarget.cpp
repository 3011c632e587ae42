/*
 * Gives the engine's type information the names and members of the frame's four widget pointers,
 * each null by default.
 */
#include "missions/targets/UIMissionTarget.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIMissionTarget::Describe(engine::TypeInfo& type) {
    using Self = UIMissionTarget;
    type.Field("typeName", &Self::typeName).Field("description", &Self::description);
    type.Field("refreshBtn", &Self::refreshBtn).Field("costRefresh", &Self::costRefresh);
}
