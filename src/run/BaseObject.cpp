/*
 * Gives map objects their position and their access to sprite and animator. `SetMapPos` keeps the
 * map position and the object's own position in step, and the animation methods work on an
 * animator that is looked up at first use and then remembered.
 */
#include "run/BaseObject.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"

using namespace engine;

void BaseObject::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("spineAvatar", &BaseObject::spineAvatar);
}

Rect BaseObject::AnchoredRect() const {
    const Rect local = Owner().LocalRect();
    return {local.min + Owner().position, local.max + Owner().position};
}

Sprite* BaseObject::spriteRenderer() {
    // The optional tells "not looked up yet" from "found none", so a null result is remembered too
    // and a sprite added later goes unnoticed.
    if (!m_spriteRenderer) m_spriteRenderer = Owner().GetInChildren<Sprite>();
    return *m_spriteRenderer;
}

Animator* BaseObject::skeletonAnimation() {
    if (!m_skeletonAnimation) m_skeletonAnimation = (spineAvatar ? *spineAvatar : Owner()).GetInChildren<Animator>();
    return *m_skeletonAnimation;
}

void BaseObject::PlayAnim(std::string_view animName, bool bLoop, Action onCompleteCallBack) {
    // Without an animator the callback is dropped and never runs.
    if (Animator* animator = skeletonAnimation()) animator->Restart(animName, bLoop, std::move(onCompleteCallBack));
}

void BaseObject::PlayUnlessRunning(Animator* animator, std::string_view animName, bool loop, Action onComplete) {
    if (!animator) return;
    // Part of the name is enough: "run" also matches a playing "run_fast". At a progress of 1 the
    // clip counts as finished and may start again.
    const bool isRunning = animator->ClipName().find(animName) != std::string::npos && animator->ClipProgress() < 1;
    // When the clip is left running, the new `onComplete` is dropped.
    if (!isRunning) animator->Restart(animName, loop, std::move(onComplete));
}

void BaseObject::SetMapPos(Vec2 mapPos) {
    m_mapPos = mapPos;
    Owner().position = mapPos * GameDefines::GAME_UNIT;
}
