/*
 * Hits a collider as it enters, then hits all that are still inside together, every 0.15 seconds
 * of play, on one shared clock.
 */
#include "bonus/forms/Flame.h"

#include "engine/core/Time.h"
#include "run/Gameplay.h"

using namespace engine;

void Flame::OnTriggerEnter(Collider& other) {
    if (KindOf(other) == Met::Other) return;
    // Only the first one in restarts the clock: a second that enters at 0.1 is hit again 0.05
    // seconds later.
    if (m_inside.empty()) m_sinceHit = 0;
    m_inside.emplace_back(&other);
    TagSensor::OnTriggerEnter(other);
}

void Flame::OnTriggerExit(Collider& other) {
    std::erase(m_inside, &other);
}

void Flame::Update() {
    constexpr float SECONDS_BETWEEN_HITS = 0.15F;
    if (m_inside.empty() || !Gameplay::Instance()->IsPlaying() || Gameplay::Instance()->IsBusing()) return;
    m_sinceHit += Time::Delta();
    if (m_sinceHit < SECONDS_BETWEEN_HITS) return;
    m_sinceHit = 0;
    for (Collider* other : m_inside) {
        if (other) TagSensor::OnTriggerEnter(*other);
    }
}
