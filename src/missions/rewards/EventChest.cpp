/*
 * Swaps the open button for the item and both claim buttons, through a handler registered by name
 * so that it can be called from outside the code.
 */
#include "missions/rewards/EventChest.h"

#include "engine/scene/Fields.h"

using namespace engine;

void EventChest::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = EventChest;
    type.Field("btnOpen", &Self::btnOpen).Field("btnClaimX2", &Self::btnClaimX2).Field("btnClaim", &Self::btnClaim);
    type.Field("iconItem", &Self::iconItem).Handler("OpenChest", &Self::OpenChest);
}

void EventChest::OpenChest() {
    btnOpen->SetActive(false);
    for (Object* shown : {btnClaimX2, btnClaim, iconItem}) shown->SetActive(true);
}
