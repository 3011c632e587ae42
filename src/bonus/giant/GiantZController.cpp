/*
 * Runs a horde that is a single giant. `Setup` turns the starting count into life, catches add to
 * it, and `CountZombie` reports it, so the rest of the game can go on counting members. The
 * methods accept that there is no giant, as is the case before `Setup` and after `Clear`.
 */
#include "bonus/giant/GiantZController.h"

#include "bonus/giant/GiantZObject.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "shell/audio/MusicManager.h"

using Outcomes::Sound;

void GiantZController::Setup(int initZombieCount, engine::Vec2 initMapPos) {
    BaseController::Setup(initZombieCount, initMapPos);
    m_giantZObject = Gameplay::Instance()->SpawnGameObject<GiantZObject>();
    m_giantZObject->SetMapPos(initMapPos);
    m_giantZObject->Init();
    // A horde of 12 becomes one giant with a life of 12.
    m_giantZObject->SetLife(initZombieCount);
    m_giantZObject->isLeader = true;
    MusicManager::Instance()->PlaySound(Sound::fireGiantSound, /*isLoop=*/true);
}

void GiantZController::Clear() {
    if (!m_giantZObject) return;
    MusicManager::Instance()->StopSound(Sound::fireGiantSound);
    MusicManager::Instance()->StopSound(Sound::GaintMovingSound);
    // The pointer is emptied before the object is switched off, so whatever that sets off finds no
    // giant.
    std::exchange(m_giantZObject, nullptr)->Owner().SetActive(false);
}

float GiantZController::ChopX(float /*dtTime*/) {
    // The map position behind which, or below which, it is out of the picture.
    constexpr engine::Vec2 LOST_BEYOND{-3, -7};
    if (!m_giantZObject) return 0;
    m_giantZObject->Drive(GiantZObject::RunSpeed());
    const engine::Vec2 place = m_giantZObject->mapPos();
    // Only x is measured against `stuckWeight`: at x -1.5 with a weight of 2 it stands at -3.5,
    // beyond -3, and is lost.
    if (place.x - Gameplay::Instance()->stuckWeight() < LOST_BEYOND.x || place.y < LOST_BEYOND.y) {
        // The giant stays in place until `Clear`, but the count is 0 from here on.
        m_giantZObject->SetLife(0);
    }
    FixZombieInGround();
    return Advance(*m_giantZObject);
}

void GiantZController::FixZombieInGround() {
    if (m_giantZObject) Gameplay::Instance()->FixObjectInGround(m_giantZObject);
}

int GiantZController::CountZombie() const {
    return m_giantZObject ? m_giantZObject->life() : 0;
}

void GiantZController::ProcessJump(int /*dtTimeStep*/) {
    if (m_giantZObject) FeedTap(*m_giantZObject);
}

// A life of 5 becomes 6; where the catch took place does not matter.
void GiantZController::SignalGainZombie(engine::Vec2 /*mapPos*/) {
    // A catch that ends after the giant's death must not give life to a giant that is gone.
    if (CountZombie() > 0) m_giantZObject->SetLife(CountZombie() + 1);
}

BasePlayerObject* GiantZController::GetHeadZombie() const {
    return m_giantZObject;
}
