/*
 * Moves a segment one lane down from above height zero, otherwise one lane up.
 */
#include "world/ground/GroundSwitchObject.h"

#include "foundation/defines/GameDefines.h"

float GroundSwitchObject::StartDistance() const {
    return -0.5F;
}

float GroundSwitchObject::Travel(float fromY) const {
    return fromY > 0 ? -GameDefines::HEIGHT_PAD : GameDefines::HEIGHT_PAD;
}
