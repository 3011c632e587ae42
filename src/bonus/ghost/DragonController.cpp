/*
 * Moves a line of ghosts in which the head alone is driven and the rest are placed. Each step puts
 * the head's height at the front of a history, and every follower takes the height from some steps
 * back, so the body repeats the head's path. The history belongs to the snake and therefore
 * outlives a change of head.
 */
#include "bonus/ghost/DragonController.h"

#include <algorithm>

void DragonController::Setup(int initZombieCount, engine::Vec2 initMapPos) {
    FormController::Setup(initZombieCount, initMapPos);
    // Filled with the starting height, so followers have a valid place before the head has made
    // enough steps.
    m_prevYStatus.fill(initMapPos.y);
    m_previousHead = Head();
    if (Head()) Head()->ResetGravityScale();
}

DragonObject* DragonController::TakeMember() {
    DragonObject* ghost = FormController::TakeMember();
    if (ghost) ghost->dragonController = this;
    return ghost;
}

float DragonController::ChopX(float /*dtTime*/) {
    constexpr float RUN_IN_TOLERANCE = 24;
    ZombieObject* head = Head();
    if (!head) return 0;
    // A ghost that moves up to the lead has been hovering, so it gets its weight back once, here.
    if (std::exchange(m_previousHead, head) != head) head->ResetGravityScale();
    std::shift_right(m_prevYStatus.begin(), m_prevYStatus.end(), 1);
    m_prevYStatus[0] = head->mapPos().y;

    const float speed = Gameplay::Instance()->GetCurrenMoveXSpeed();
    for (ZombieObject* ghost : Members()) {
        const float place = PlaceOf(*ghost, *head);
        RunIn(*ghost, place, RUN_IN_TOLERANCE);
        if (ghost == head) {
            head->Drive(ZombieObject::RunSpeed());
        } else {
            // At a speed of 0.5, the ghost with index 3 reads entry 6. The result must stay below
            // REMEMBERED_STEPS, as `at` throws beyond it.
            const auto stepsBehind = static_cast<int>(static_cast<float>(ghost->alignIdx()) / speed);
            ghost->Hover();
            ghost->SetMapPos({place / GameDefines::GAME_UNIT, m_prevYStatus.at(stepsBehind)});
        }
        FixZombieInGround(ghost->alignIdx());
    }
    return Advance(*head);
}

void DragonController::ProcessJump(int /*dtTimeStep*/) {
    // An accepted tap stays pending and starts another arc in the next step; a refused one is
    // dropped.
    if (m_pendingTap && Head()) m_pendingTap = Head()->DoJump();
}

void DragonController::SignalKillZombie(BasePlayerObject* zomObject) {
    if (std::ranges::find(m_zombies, zomObject) == m_zombies.end()) return;
    // Forgotten, so the next step treats whoever leads as new.
    if (zomObject == m_previousHead) m_previousHead = nullptr;
    FormController::SignalKillZombie(zomObject);
}

void DragonController::ChangeLeader() {
    FormController::ChangeLeader();
    if (Head()) static_cast<DragonObject*>(Head())->RadarCol().SetEnabled(true);
}
