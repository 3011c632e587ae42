/*
 * A coin is taken in one of two ways: a touch goes through OnTriggerEnter, a magnet through
 * AbsorbByPlayer. Both read the coin's value and call Take, whose m_hasGone flag turns away a
 * second taking and keeps SetMapPos from moving the coin during its tweens. CompleteGroup then
 * pays an extra if the group is finished. Both animations end by switching the object off, and
 * OnSwitchedOff resets the scale but not m_hasGone, which is cleared through SetHasGone.
 */
#include "world/coins/DiamondObject.h"

#include "engine/animation/EffectPool.h"
#include "engine/core/Shared.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "run/horde/BasePlayerObject.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/effects/AnimationFxManager.h"
#include "shop/boost/BoostControl.h"
#include "shop/boost/BoostItem.h"
#include "world/Sight.h"
#include "world/coins/CoinTextEffect.h"

using namespace engine;
using Sound = GameDefine::SOUND_EVENT;

namespace {

constexpr Vec2 POP_OFFSET{123, 102};
constexpr Vec2 BUBBLE_OFFSET{0, -100};
constexpr float SWOLLEN = 2;
constexpr float SWELL_SECONDS = 0.5F;
constexpr float RETURN_SECONDS = 0.4F;
constexpr float ABSORB_SECONDS = 0.2F;

const BoostItem* RunningBoost() {
    return BoostControl::Instance()->currentBoost;
}

// The running boost's number replaces the plain value: a boost of 3 makes each coin worth 3, no
// boost makes it 1.
int CoinValue() {
    const BoostItem* boost = RunningBoost();
    return boost ? boost->boost : 1;
}

// Hands the tween back so that the caller can chain what follows the swelling.
Tween Swell(Object& coin) {
    return Tween::Scale(coin, SWOLLEN, SWELL_SECONDS).SetEase(Ease::InOutBack);
}

}  // namespace

void DiamondObject::Describe(TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("bubleText", &DiamondObject::bubleText)
        .Field("perfectText", &DiamondObject::perfectText)
        .Field("glow", &DiamondObject::glow);
}

void DiamondObject::SetMapPos(Vec2 mapPos) {
    if (m_hasGone) return;
    // Read again at each placement, so the glow follows a boost that starts or ends while the coin
    // is in view.
    glow->SetActive(RunningBoost() != nullptr);
    BaseObject::SetMapPos(mapPos);
}

void DiamondObject::OnGameStep(float /*dtTime*/) {
    if (mapPos().x < Sight::BEHIND) Owner().SetActive(false);
}

void DiamondObject::OnSwitchedOff() {
    // A run can end in the middle of the animation, which must not go on with the coin's next use.
    Tween::StopAll(&Owner());
    Owner().scale = Vec2{1};
}

void DiamondObject::OnTriggerEnter(Collider& other) {
    // Several colliders can reach the same coin; the flag lets only the first one count.
    if (m_hasGone || (other.Tag() != "Player" && other.Tag() != "Wavelorn")) return;
    const int value = CoinValue();
    Take(value);
    PopAndVanish();
    ShowPlusBubble(value);
    CompleteGroup(value);

    // Null when the collider has no such object above it; the statistics then get BonusType::None.
    const auto* runner = other.Owner().GetInParent<BasePlayerObject>();
    LocalStatisticsTracker::Instance()->TriggerAction(CollectAction::INGAME_COLLECT_COIN, {},
                                                      runner ? runner->Type() : BonusType::None);
    using enum MissionTrigger;
    for (const MissionTrigger trigger : {COLL_COIN, COLL_COIN_BONUS, COLL_COIN_ANY_BONUS}) {
        MissionTargetManager::Instance()->TriggerMission(trigger, value);
    }
}

void DiamondObject::AbsorbByPlayer(Object* playerPos) {
    if (m_hasGone) return;
    const int value = CoinValue();
    Take(value);
    // The magnet pays the group's extra once, a touch pays it `value` times: with an extra of 10
    // and a boost of 3, that is 10 against 30.
    CompleteGroup(1);

    Tween::MoveInWorld(Owner(), playerPos->WorldPosition(), SWELL_SECONDS);
    // Swelling lasts as long as the flight, so the shrinking starts on arrival and the bubble
    // appears 0.7 seconds after the taking.
    Swell(Owner()).OnComplete([this, value] {
        Tween::Scale(Owner(), 1, ABSORB_SECONDS).OnComplete([this, value] {
            ShowPlusBubble(value);
            Owner().SetActive(false);
        });
    });
}

void DiamondObject::Take(int value) {
    m_hasGone = true;
    Gameplay::Instance()->GainDiamon(value, m_groupId);
    AnimationFxManager::Instance()->CreateNewAnimationFx("lightGold", Owner().WorldPosition());
}

void DiamondObject::CompleteGroup(int extraFactor) {
    Gameplay& run = *Gameplay::Instance();
    if (!run.SignalGroup(m_groupId)) return;
    if (const int extra = run.GetExtraPerfectCoin(); extra > 0) run.GainDiamon(extraFactor * extra, -1);
    // Shown for a finished group even when the extra is 0.
    ShowPerfectText();
}

void DiamondObject::PopAndVanish() {
    Object& coin = Owner();
    // Kept by value, because the first move has changed the position by the time the callback
    // needs it. A coin at (400, 50) pops to (523, 152) and returns.
    const Vec2 takenAt = coin.position;
    Tween::Move(coin, takenAt + POP_OFFSET, SWELL_SECONDS);
    Swell(coin).OnComplete([&coin, takenAt] {
        Tween::Scale(coin, 1, RETURN_SECONDS);
        Tween::Move(coin, takenAt, RETURN_SECONDS).OnComplete([&coin] { coin.SetActive(false); });
    });
}

CoinTextEffect& DiamondObject::SpawnText(const Template& text, Vec2 offset) const {
    // The text hangs on the coin's parent, so it neither swells with the coin nor disappears when
    // the coin is switched off.
    Object& object = Shared<EffectPool>().Spawn(text, Vec2{0}, Owner().Parent());
    object.position = Owner().position + offset;
    auto& effect = object.Require<CoinTextEffect>();
    effect.Drift();
    return effect;
}

void DiamondObject::ShowPlusBubble(int value) const {
    SpawnText(*bubleText, BUBBLE_OFFSET).SetCoins(value);
    SimpleSoundManager::Instance()->PlayMusic(Sound::GainCoin, true, false);
}

void DiamondObject::ShowPerfectText() const {
    SpawnText(*perfectText, Vec2{0});
    SimpleSoundManager::Instance()->PlayMusic(Sound::GainCoinPerfect, true, false);
    MissionTargetManager::Instance()->TriggerMission(MissionTrigger::COLL_COIN_PERFECT, 1);
}
