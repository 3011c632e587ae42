/*
 * Steers the wave and the zombies that follow it. Setup fixes the speed and spawns the wave.
 * ProcessJump turns a tap into a new starting height and a zeroed clock, from which OnGameStep
 * works out the height, and ChopX then pulls each member towards its place behind the wave.
 * Without a wave, between Clear and the next Setup, the steps do nothing.
 */
#include "bonus/wave/WavelornController.h"

#include "bonus/wave/WavelornObject.h"
#include "foundation/core/LoggerUtils.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "run/horde/ZombieObject.h"
#include "shell/audio/MusicManager.h"

using namespace engine;
using Outcomes::Sound;

namespace {

constexpr JumpArc SWELL{.steepness = 2, .baseDuration = 0.5F};
// In map units.
constexpr float HIGHEST = 3;
constexpr float FASTEST = 7.6F;
// The member with index 10 aims for a point 0.1 map units behind the wave.
constexpr float RIDER_SPACING = 0.01F;
// Shares of the run's speed.
constexpr float PACE = 0.8F;
constexpr float TOP_LEVEL_PACE = PACE * 1.5F;
constexpr int TOP_LEVEL = 3;
/// A share of the wave's speed.
constexpr float RIDER_PACE = 1.25F;

}  // namespace

void WavelornController::Setup(int initZombieCount, Vec2 initMapPos) {
    ZombieController::Setup(initZombieCount, initMapPos);
    MusicManager::Instance()->PlaySound(Sound::wavelornSound, /*isLoop=*/true);

    Gameplay& run = *Gameplay::Instance();
    const float pace = run.GetBonusLevel(BonusType::Wavelorn) >= TOP_LEVEL ? TOP_LEVEL_PACE : PACE;
    // At a run speed of 5 the wave does 4, or 6 from level 3 on; at a run speed of 8, level 3
    // would give 9.6 and is cut to 7.6.
    m_speedMapX = std::min(run.GetCurrenMoveXSpeed() * pace, FASTEST);
    m_beginJumpY = m_jumpTime = 0;
    m_wavelornObject = run.SpawnGameObject<WavelornObject>();
    m_wavelornObject->SetMapPos(initMapPos);
    m_wavelornObject->rigidbody2D().velocity = {m_speedMapX * run.GameUnitScaled(), 0};
}

void WavelornController::Clear() {
    if (m_wavelornObject) {
        MusicManager::Instance()->StopSound(Sound::wavelornSound);
        // The pointer is cleared before the object is switched off, so a second Clear skips this
        // block.
        std::exchange(m_wavelornObject, nullptr)->Owner().SetActive(false);
    }
    ZombieController::Clear();
}

BasePlayerObject* WavelornController::GetHeadZombie() const {
    return m_wavelornObject;
}

void WavelornController::OnGameStep(float dtTime) {
    if (!m_wavelornObject) return;
    m_jumpTime += dtTime;
    m_wavelornObject->Hover();
    // Height comes from the time since the last tap and is not summed step by step. The lower
    // clamp holds the wave at 0 when the arc would take it below the street.
    m_wavelornObject->SetMapPos({m_wavelornObject->mapPos().x + dtTime * m_speedMapX,
                                 std::clamp(m_beginJumpY + SWELL.HeightAt(m_jumpTime), 0.0F, HIGHEST)});
}

float WavelornController::ChopX(float dtTime) {
    if (!m_wavelornObject) return 0;
    const Vec2 wave = m_wavelornObject->mapPos();
    const float reach = dtTime * m_speedMapX * RIDER_PACE;
    for (ZombieObject* rider : Members()) {
        const Vec2 way = wave - Vec2{RIDER_SPACING * static_cast<float>(rider->alignIdx()), 0} - rider->mapPos();
        const float distance = glm::length(way);
        rider->Hover();
        // With a reach of 0.15, a rider 0.5 away covers 0.3 of the way, and one 0.1 away lands
        // exactly on its place. A distance of 0 never reaches the division.
        rider->SetMapPos(rider->mapPos() + (distance > reach ? way * reach / distance : way));
    }
    return wave.x;
}

void WavelornController::ProcessJump(int /*dtTimeStep*/) {
    // The wave is tested first, so without one the tap stays pending. Otherwise it is used up here
    // and lifts the wave once, from its present height.
    if (!m_wavelornObject || !std::exchange(m_pendingTap, false)) return;
    m_beginJumpY = m_wavelornObject->mapPos().y;
    m_jumpTime = 0;
    LoggerUtils::Log("JUMP WAVELORN");
    Outcomes::Play(Sound::Wavelorn_Tap);
}
