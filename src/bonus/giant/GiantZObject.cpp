/*
 * Runs the giant, a single player object that carries the horde as a number of lives. OnCreate
 * finds its helpers, Init readies it for a run, and OnGameStep moves it and watches for a fall.
 * The touch handlers sort what it meets: parked vehicles are flipped for free, while racing
 * vehicles and bombs go through LoseLife unless they turn to coins. Clocks is advanced alongside
 * and feeds nothing else here.
 */
#include "bonus/giant/GiantZObject.h"

#include "bonus/bindings/DataBindings.h"
#include "bonus/giant/EventDragon.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SimpleSoundManager.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;
using namespace Outcomes;

void GiantZObject::Describe(TypeInfo& type) {
    BasePlayerObject::Describe(type);
    type.Field("fireLv1", &GiantZObject::fireLv1).Field("fireLv2", &GiantZObject::fireLv2);
}

void GiantZObject::OnCreate() {
    dataBinding = &Owner().Require<DataBindingDragon>();
    eventDragon = Owner().GetInChildren<EventDragon>();
}

// Writes through eventDragon and the two flames, so OnCreate and the field binding must come
// first. One flame is lit at a time: fireLv1 below level 2, fireLv2 from level 2 on. The lives are
// not touched here; they come from SetLife.
void GiantZObject::Init() {
    constexpr int LONG_FLAME_LEVEL = 2;
    BasePlayerObject::Init();
    isLife = true;
    eventDragon->allowJump = true;
    m_clocks = {};
    fireLv1->SetActive(BonusLevel() < LONG_FLAME_LEVEL);
    fireLv2->SetActive(BonusLevel() >= LONG_FLAME_LEVEL);
}

void GiantZObject::Clocks::Advance(float dtTime) {
    constexpr float TURN_RATE = 0.6F;
    constexpr float SECONDS_PER_HEAD = 0.04F;
    constexpr int HEADS = 30;
    m_rotateFactor = Repeat(m_rotateFactor + TURN_RATE * dtTime, 2);
    m_changeHeadDelay += dtTime;
    // The head moves by at most one per call, and the time left over is dropped. With steps of
    // 1/60 s the delay passes 0.04 on the third step, at 0.05, so a head then lasts 0.05 s.
    if (m_changeHeadDelay <= SECONDS_PER_HEAD) return;
    m_vitualHeadIdx = (m_vitualHeadIdx + 1) % HEADS;
    m_changeHeadDelay = 0;
}

void GiantZObject::Update() {
    const Gameplay* run = Gameplay::Instance();
    if (!run || run->IsPlaying()) m_clocks.eslapedTime += Time::Delta();
}

void GiantZObject::OnGameStep(float dtTime) {
    m_clocks.Advance(dtTime);
    BasePlayerObject::OnGameStep(dtTime);
    // The height is tested first, so isLife is cleared only by a real fall, and the exchange lets
    // the loss be recorded once however long the giant stays below.
    if (m_mapPos.y > FALLEN_Y || !std::exchange(isLife, false)) return;
    // Everyone inside it is lost, and counts towards the second chance.
    Gameplay& run = *Gameplay::Instance();
    run.countZombieDeath = run.CountZombie();
}

// A press in mid-air without a jump under way does nothing but still returns true.
bool GiantZObject::DoJump() {
    if (m_bJumping) return HoldJump();
    if (StandsOnGround()) {
        TakeOff();
        if (isAllowPlaySound) Play(Sound::Giant_Jump);
    }
    return true;
}

void GiantZObject::SolveStuck() {
    // Something within reach ahead makes it back off at a tenth of the run speed; otherwise it
    // creeps forward at the same pace.
    constexpr float REACH = 0.1F;
    constexpr float PACE = 0.1F;
    SetSpeedX((FindFrontObject(REACH, REACH) ? -PACE : PACE) * RunSpeed());
}

void GiantZObject::PlayShortJumpAnim() {
    dataBinding->Jump = true;
}

void GiantZObject::PlayLongJumpAnim() {
    dataBinding->Jump2 = true;
}

void GiantZObject::TouchGround(BaseObject* ground, const Encounter& how) {
    // The jump flag is read before the base handler runs, to tell a landing from plain running.
    // The running sound is a loop, so it is started only when it is not already playing.
    if (m_bJumping) {
        Play(Sound::Giant_Grounding);
    } else if (!SimpleSoundManager::Instance()->IsLoopMusicPlay(Sound::GaintMovingSound)) {
        MusicManager::Instance()->PlaySound(Sound::GaintMovingSound, /*isLoop=*/true);
    }
    BasePlayerObject::TouchGround(ground, how);
}

void GiantZObject::TouchParked(VehicleObject& vehicle, const Encounter& /*how*/) {
    vehicle.destroyByBonus = Type();
    vehicle.PlayFlipCarAnim(&Owner());
    vehicle.FlipByGiantZFlame();
    CountHeavyFlip(vehicle, Type());
}

// Coins spare the life, but the flip is counted in both cases.
void GiantZObject::TouchRacing(MovingCar& car, const Encounter& how) {
    if (!how.front) return;
    car.FlipByGiantZFlame();
    if (!TurnsToCoins(car)) {
        LoseLife(DeathBy(car));
        car.HitByPlayer();
        CountHeavyFlip(car, Type());
    }
    Count(CollectAction::INGAME_FLIP_VEHICLE, Type());
}

void GiantZObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    if (!bomb.IsRunning() || TurnsToCoins(bomb)) return;
    Detonate(bomb, Type());
    LoseLife(DeathReason::Bomb);
}

void GiantZObject::LoseLife(DeathReason reason) {
    // Testing for exactly 0 signals the death once: with 3 lives the third loss signals, and a
    // fourth would reach -1 in silence. From 0 down, Heeds returns false as well.
    if (--m_life == 0) Gameplay::Instance()->SignalKillZombie(this, reason);
}
