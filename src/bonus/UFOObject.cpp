/*
 * Flies a carrier over the map that drops zombies in batches. Each game step does one of three
 * things: wait after a drop, drop, or move on. Setup must run first, since it sets the counts and
 * switches the object on; the last drop switches it off.
 */
#include "bonus/UFOObject.h"

#include "engine/physics/Physics.h"
#include "run/Gameplay.h"
#include "world/ground/GroundObject.h"

using namespace engine;

namespace {

/// Map units a second.
constexpr float SPEED = 4;
constexpr float SECONDS_BETWEEN_DROPS = 1;
/// In world units.
constexpr float RAY_LENGTH = 1000;

}  // namespace

void UFOObject::Setup(int zomPerSpawn, int spawnCount, bool /*bInvisible*/) {
    Owner().SetActive(true);
    m_zomPerSpawn = zomPerSpawn;
    m_spawnCount = spawnCount;
    // Starts with the wait already over, so the first drop can come at the first landing place.
    m_timeFactor = SECONDS_BETWEEN_DROPS;
}

void UFOObject::OnGameStep(float dtTime) {
    const bool hasArrived = m_mapPos.x >= 0;
    // It stands still while waiting, then checks the ground anew. Left of x = 0 it only moves.
    if (hasArrived && m_timeFactor < SECONDS_BETWEEN_DROPS) {
        m_timeFactor += dtTime;
    } else if (hasArrived && IsOverLandingPlace()) {
        Drop();
    } else {
        Move(dtTime);
    }
}

void UFOObject::Move(float dtTime) {
    SetMapPos(m_mapPos + Vec2{SPEED * dtTime, 0});
}

bool UFOObject::IsOverLandingPlace() const {
    const CastHit hit = Physics::Raycast(Owner().WorldPosition(), {0, -1}, RAY_LENGTH, PhysicsLayer::Mask({"Ground"}));
    const GroundObject* ground = hit ? hit.collider->Owner().Get<GroundObject>() : nullptr;
    // At a speed of 5.5 the ground must be at least 6 wide, and at exactly 5 also 6.
    return ground && ground->mapSize().x >= std::floor(Gameplay::Instance()->GetCurrenMoveXSpeed()) + 1;
}

void UFOObject::Drop() {
    for (int i = 0; i < m_zomPerSpawn; ++i) Gameplay::Instance()->SignalGainZombie(m_mapPos);
    m_timeFactor = 0;
    // A count of 1 or less ends with this drop.
    if (--m_spawnCount <= 0) Owner().SetActive(false);
}
