/*
 * Plays a named animation once on a pooled object placed under the gameplay object, then switches
 * that object off. Both kinds get their object from `Spawn` and differ in how the end is noticed:
 * a skeleton effect is told by its animator, the other waits for the length of its clip.
 */
#include "shell/effects/AnimationFxManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/EffectPool.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "run/Gameplay.h"

using namespace engine;

void AnimationFxManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("skeletonFxPrototype", &AnimationFxManager::skeletonFxPrototype)
        .Field("animationFxPrototype", &AnimationFxManager::animationFxPrototype);
}

Animator& AnimationFxManager::Spawn(const Template& prototype, Vec2 position) {
    Object& effect = Shared<EffectPool>().Spawn(prototype, position, &Gameplay::Instance()->Owner());
    // Sets the size afresh, whatever scale the copy comes with.
    effect.scale = Vec2{1};
    return effect.Require<Animator>();
}

void AnimationFxManager::CreateNewSkeletonFx(std::string_view animName, Vec2 position) const {
    Animator& animator = Spawn(*skeletonFxPrototype, position);
    const auto putAway = [&effect = animator.Owner()] { effect.SetActive(false); };
    // If the animation could not be started, the effect is put away at once and does not stay on
    // screen.
    if (!animator.Restart(animName, /*loop=*/false, putAway)) putAway();
}

void AnimationFxManager::CreateNewAnimationFx(std::string_view anim, Vec2 position) const {
    Animator& animator = Spawn(*animationFxPrototype, position);
    animator.Play(anim);
    // The length is read after `Play`, so that it belongs to the clip just started.
    Tween::Delay(&animator, animator.ClipLength(), [&effect = animator.Owner()] { effect.SetActive(false); });
}
