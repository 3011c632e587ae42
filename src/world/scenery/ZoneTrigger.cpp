/*
 * Fires an action when a player's collider enters, then stays silent until it is armed again. The
 * actions reach the run through Gameplay, which must exist by then.
 */
#include "world/scenery/ZoneTrigger.h"

#include "engine/physics/Collider.h"
#include "run/Gameplay.h"
#include "world/scenery/ThemeValue.h"

using engine::Collider;

void ZoneTrigger::ResetTrigger() {
    m_hasTriggerOnce = false;
    Owner().Require<Collider>().SetEnabled(true);
}

void ZoneTrigger::OnTriggerEnter(Collider& other) {
    if (m_hasTriggerOnce || other.Tag() != "Player") return;
    m_hasTriggerOnce = true;
    // Flag and collider are both spent before the action runs, and ResetTrigger restores both.
    Owner().Require<Collider>().SetEnabled(false);
    Fire();
}

void TriggerChangeSpeed::Fire() {
    ++count;
    Gameplay::Instance()->IncreaseSpeed();
}

void TriggerChangeTheme::Fire() {
    if (ThemeValue* theme = Gameplay::Instance()->currentActiveTheme()) theme->ChangeColorTheme();
}
