/*
 * Plays the wave's clips and passes each thing it touches on to the matching way of being
 * destroyed. Contacts ignore the side they come from. Its own step does not move it; it only wakes
 * a culled skeleton once the wave is near enough.
 */
#include "bonus/wave/WavelornObject.h"

#include "engine/animation/Animator.h"
#include "foundation/defines/GameDefines.h"
#include "run/HumanObject.h"
#include "run/horde/Outcomes.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

void WavelornObject::OnCreate() {
    targetScaleDown = Owner().position;
    targetScaleUp = targetScaleDown + Vec2{0, GameDefines::GAME_UNIT};
}

void WavelornObject::PlayAnim(std::string_view animName, bool bLoop, Action onCompleteCallBack) {
    PlayUnlessRunning(skeletonAnimation(), animName, bLoop, std::move(onCompleteCallBack));
}

void WavelornObject::PlayDefaultAnim(bool /*bForce*/) {
    // Goes straight to the base version, past the override and its check for a running clip.
    BasePlayerObject::PlayAnim("Idle_1", true);
}

void WavelornObject::DoScaleDown() {
    // This clip does not loop; its end calls OnScaleDownDone, which starts the looping idle.
    PlayAnim("Down", false, [this] { OnScaleDownDone(); });
}

void WavelornObject::OnGameStep(float /*dtTime*/) {
    constexpr float IN_VIEW_X = 9;
    Animator* skeleton = skeletonAnimation();
    // Once the skeleton is enabled this test ends every later step, so the wake-up happens once
    // until something disables it again.
    if (!activeAnimationCulling || !skeleton || skeleton->IsEnabled() || m_mapPos.x > IN_VIEW_X) return;
    skeleton->SetEnabled(true);
    skeleton->Owner().SetActive(true);
    OnVisibleAnimation();
}

void WavelornObject::TouchHuman(HumanObject& human) {
    // The cause is set before the kill, so that whatever the call sets off can already read it.
    human.deadByBonus = Type();
    human.KillByTornado(&Owner());
}

void WavelornObject::TouchParked(VehicleObject& vehicle, const Encounter& /*how*/) {
    vehicle.destroyByBonus = Type();
    vehicle.FlipByTornado(&Owner());
}

void WavelornObject::TouchRacing(MovingCar& car, const Encounter& /*how*/) {
    car.FlipByTornado(&Owner());
}

void WavelornObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    Outcomes::Detonate(bomb, Type());
}
