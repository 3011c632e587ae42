/*
 * Runs a segment through waiting, moving and resting; `Setup` takes it back to waiting.
 */
#include "world/ground/ShiftingGround.h"

#include "run/Gameplay.h"
#include "run/horde/BasePlayerObject.h"

namespace {

constexpr float SHAKE_SECONDS = 1;

}  // namespace

void ShiftingGround::Setup() {
    m_moveFactor = 0;
    m_bStandby = true;
    m_bMoving = false;
    GroundObject::Setup();
}

void ShiftingGround::OnGameStep(float dtTime) {
    GroundObject::OnGameStep(dtTime);
    Gameplay& run = *Gameplay::Instance();
    if (m_bMoving) {
        m_moveFactor += Pace() * dtTime;
        // The clamp makes the last step land exactly on the full travel.
        if (m_moveFactor > 1) {
            m_moveFactor = 1;
            m_bMoving = false;
        }
        SetMapPos({mapPos().x, m_initY + Travel(m_initY) * m_moveFactor});
        run.DoShake(SHAKE_SECONDS);
    } else if (m_bStandby) {
        const BasePlayerObject* head = run.GetHeadZombie();
        if (!head || mapPos().x - head->mapPos().x >= StartDistance()) return;
        m_bStandby = false;
        m_bMoving = true;
        // Kept for the whole move: `Travel` may choose its direction by the height, which changes
        // on the way.
        m_initY = mapPos().y;
    }
}
