#include "world/ground/GroundBufferObject.h"

#include "run/Gameplay.h"

float GroundBufferObject::StartDistance() const {
    return 1.5F;
}

float GroundBufferObject::Pace() const {
    // It is up by the time that the horde has run one more map unit.
    return Gameplay::Instance()->GetCurrenMoveXSpeed();
}
