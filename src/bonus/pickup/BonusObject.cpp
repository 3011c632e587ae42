/*
 * Handles a pickup from its drop to its end: SetDropBonus loads the form, and then either the
 * player's touch grants it or OnGameStep retires it once it is behind the view.
 */
#include "bonus/pickup/BonusObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "world/Sight.h"

void BonusObject::OnCreate() {
    if (engine::Animator* skeleton = skeletonAnimation()) skeleton->SetEnabled(false);
}

void BonusObject::SetDropBonus(BonusType bonusType) {
    isGetbonus = false;
    m_randomBonus = bonusType;
}

void BonusObject::OnGameStep(float /*dtTime*/) {
    if (m_mapPos.x < Sight::BEHIND) Owner().SetActive(false);
}

void BonusObject::OnTriggerEnter(engine::Collider& other) {
    if (other.Tag() != "Player") return;
    Outcomes::Play(Outcomes::Sound::GainBonus);
    Owner().SetActive(false);
    Gameplay::Instance()->StatisticBonus();
    Gameplay::Instance()->OnGainBonus(m_randomBonus);

    MissionTargetManager& missions = *MissionTargetManager::Instance();
    missions.isGetMonsterBonus = true;
    missions.isColCoinBonus = true;
    // The exchange triggers the mission at most once per drop; SetDropBonus clears the flag for
    // the next one. The two mission flags are set first, so they are already up when the trigger
    // runs.
    if (!std::exchange(isGetbonus, true)) missions.TriggerMission(MissionTrigger::GET_BONUS_1G);
}
