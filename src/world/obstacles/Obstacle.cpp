/*
 * Holds the rules that limit an obstacle to one payout and one mission report for each placement.
 * Two flags carry them: VanishForCoins and ReportDestroyed each set their own and act on its old
 * value, and Rearm clears both. The rest passes sounds, shakes, haptics and coin groups on to the
 * shared managers.
 */
#include "world/obstacles/Obstacle.h"

#include "engine/animation/EffectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/effects/HapticManager.h"
#include "world/obstacles/JumpOverArea.h"

using namespace engine;

namespace {

constexpr float SHAKE_SECONDS = 0.5F;
/// The kind of coin group that is taken from the layouts.
constexpr int LAYOUT_GROUP = 3;

}  // namespace

void Obstacle::Describe(TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("signalJumpOver", &Obstacle::signalJumpOver);
}

void Obstacle::OnCreate() {
    BaseObject::OnCreate();
    effGold = &Template::Get("Effects/TurnToGold");
}

void Obstacle::PlayEffectGold(Vec2 pos) {
    Shared<EffectPool>().Spawn(*effGold, pos);
}

void Obstacle::SignalHasJumpOver() {
    signalJumpOver->Signal();
}

void Obstacle::Rearm() {
    signalJumpOver->Arm();
    m_bTurnedToCoins = false;
    m_bReported = false;
}

bool Obstacle::VanishForCoins() {
    // Switched off on every call; only the result tells the first call from later ones.
    Owner().SetActive(false);
    return !std::exchange(m_bTurnedToCoins, true);
}

// The upper end is raised by one because Range leaves it out: layouts 16 to 19 become Range(16,
// 20), which draws 16, 17, 18 or 19.
void Obstacle::DropCoins(Vec2 offset, Layouts layouts) const {
    Gameplay::Instance()->CreateGoldGroup(LAYOUT_GROUP, mapPos() + offset,
                                          Random::Range(layouts.first, layouts.last + 1));
}

void Obstacle::ReportDestroyed(MissionTrigger trigger) {
    // The flag is shared by all triggers, so after one report a different trigger is dropped too
    // until Rearm.
    if (!std::exchange(m_bReported, true)) MissionTargetManager::Instance()->TriggerMission(trigger);
}

void Obstacle::PlaySound(GameDefine::SOUND_EVENT sound) {
    SimpleSoundManager::Instance()->PlayMusic(sound, true, false);
}

void Obstacle::ShakeStreet() {
    Gameplay::Instance()->DoShake(SHAKE_SECONDS);
}

void Obstacle::Vibrate() {
    HapticManager::Instance()->DoHaptic(HapticTypes::LightImpact, false);
}
