/*
 * Takes a bomb from its placement to one outcome. Setup makes it live on the ground or in the air,
 * and then it either bursts, by explosion, slash or freeze, or vanishes for coins. Bursts and
 * coins both switch the owner off and report through ReportDestroyed, whose flag Setup clears by
 * way of Rearm, so a mission hears of a bomb once for each placement.
 */
#include "world/obstacles/BombObject.h"

#include "engine/animation/Animator.h"
#include "engine/animation/EffectPool.h"
#include "engine/core/Shared.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "missions/targets/MissionTrigger.h"
#include "run/Gameplay.h"
#include "world/Sight.h"

using namespace engine;
using Sound = GameDefine::SOUND_EVENT;

void BombObject::Describe(TypeInfo& type) {
    Obstacle::Describe(type);
    type.Field("groundBomb", &BombObject::groundBomb)
        .Field("airBomb", &BombObject::airBomb)
        .Field("airbombAni", &BombObject::airbombAni)
        .Handler("OnExplosionDone", &BombObject::OnExplosionDone);
}

void BombObject::OnCreate() {
    Obstacle::OnCreate();
    effBombExpNormal = &Template::Get("Effects/Explosion_Bomb");
    posBomb = &Owner().At("PosBomb");
}

CircleCollider* BombObject::Collider() {
    if (!m_collider) m_collider = Owner().Get<CircleCollider>();
    return m_collider;
}

// Rearm has to run for each placement: without it the bomb would neither pay coins nor report a
// second time.
void BombObject::Setup() {
    Rearm();
    Collider()->SetEnabled(true);
    isBombTurnGold = false;
    EnableGroundBomb(offsetPos.y == 0);
}

void BombObject::EnableGroundBomb(bool isEnable) {
    groundBomb->SetActive(isEnable);
    airBomb->SetActive(!isEnable);
}

// The clip of an air bomb runs only between BEHIND and AHEAD. A ground bomb leaves that animator
// alone.
void BombObject::OnGameStep(float /*dtTime*/) {
    const bool leftBehind = mapPos().x < Sight::BEHIND;
    if (mapPos().x < Sight::AHEAD && airBomb->IsActive()) airbombAni->SetEnabled(!leftBehind);
    if (leftBehind) Owner().SetActive(false);
}

void BombObject::Explosion() {
    if (isBombTurnGold) return;
    // Only a real explosion resets this count; a slash or a freeze leaves it as it is.
    Gameplay::Instance()->countZombieDeath = 0;
    Burst(Sound::Bomb_Exp);
    Vibrate();
}

void BombObject::CutByNinja() {
    if (!isBombTurnGold) Burst(Sound::Bomb_Slash);
}

void BombObject::FreezeByGhost() {
    if (!isBombTurnGold) Burst(Sound::Bomb_Freeze);
}

// The effect is spawned on its own at the world position of posBomb, not as part of the owner,
// which is switched off right after.
void BombObject::Burst(Sound sound) {
    ShakeStreet();
    Collider()->SetEnabled(false);
    PlaySound(sound);
    PlayEffectBombExpNormal(posBomb->WorldPosition());
    Owner().SetActive(false);
    ReportDestroyed(MissionTrigger::DESTROY_BOMB_1G);
}

void BombObject::TurnIntoGold() {
    // A second runner in the same step gets false here, so the coins are not dropped twice.
    if (!VanishForCoins()) return;
    DropCoins({1, 0}, COIN_LAYOUTS);
    ReportDestroyed(MissionTrigger::DESTROY_BOMB_1G);
}

void BombObject::BuffTurnGold(Vec2 pos) {
    if (!VanishForCoins()) return;
    PlayEffectGold(pos);
    DropCoins({0, 0}, COIN_LAYOUTS);
    ReportDestroyed(MissionTrigger::DESTROY_BOMB_1G);
}

void BombObject::PlayEffectBombExpNormal(Vec2 pos) {
    Shared<EffectPool>().Spawn(*effBombExpNormal, pos);
}

void BombObject::OnExplosionDone() {
    Owner().SetActive(false);
}
