/*
 * Replaces the base step without calling it, and ends the zone-change scenery when the segment
 * switches itself off.
 */
#include "world/ground/GroundTransition.h"

#include "engine/scene/Fields.h"
#include "run/Gameplay.h"

void GroundTransition::Describe(engine::TypeInfo& type) {
    GroundObject::Describe(type);
    type.Field("human", &GroundTransition::human);
}

void GroundTransition::OnGameStep(float /*dtTime*/) {
    KeepPavedInSight();
    if (HideWhenLeftBehind()) Gameplay::Instance()->HideTransitionTheme();
}
