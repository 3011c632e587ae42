/*
 * Shows one left and one right piece, chosen by zone number, and remembers both for the next
 * change.
 */
#include "world/scenery/TransitionObject.h"

#include "engine/scene/Fields.h"

void TransitionObject::Describe(engine::TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("leftZones", &TransitionObject::leftZones).Field("rightZones", &TransitionObject::rightZones);
}

void TransitionObject::Setup(int fromZone, int toZone) {
    // Hiding comes first, so a piece that is chosen again ends up visible.
    if (lastLeft) lastLeft->SetActive(false);
    if (lastRight) lastRight->SetActive(false);
    lastLeft = leftZones.at(fromZone);
    lastRight = rightZones.at(toZone);
    lastLeft->SetActive(true);
    lastRight->SetActive(true);
}
