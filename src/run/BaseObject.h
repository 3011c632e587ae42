#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

/// Anything that has a place on the map of a run and is stepped by it. Most are pooled: taken, set up for one use, and
/// switched off afterwards.
class BaseObject : public engine::Component {
public:
    /// Whether its animation may rest while it is out of view.
    bool activeAnimationCulling = true;

    static void Describe(engine::TypeInfo& type);

    /// In map units. The head of the horde runs near x 0, and lane 0 has its top at y 0.
    engine::Vec2 mapPos() const { return m_mapPos; }
    engine::Object& rectTransform() const { return Owner(); }
    /// Its rectangle about its anchored position, in canvas pixels.
    engine::Rect AnchoredRect() const;
    /// The first sprite on or below its object; may be null. Looked up once.
    engine::Sprite* spriteRenderer();
    /// The first animator on or below `spineAvatar`, or its own object without one; may be null. Looked up once.
    engine::Animator* skeletonAnimation();

    /// Plays a clip of `skeletonAnimation` from its start.
    virtual void PlayAnim(std::string_view animName, bool bLoop, engine::Action onCompleteCallBack = {});
    virtual void PlayDefaultAnim(bool /*bForce*/) {}
    /// The one way to move it: sets the map position and the anchored position together.
    virtual void SetMapPos(engine::Vec2 mapPos);
    /// Once in every game step, with the step's length in seconds.
    virtual void OnGameStep(float /*dtTime*/) {}
    /// Its animation was switched on as it came into view.
    virtual void OnVisibleAnimation() {}

protected:
    /// Plays a clip unless one whose name contains `animName` is still running. `animator` may be null.
    static void PlayUnlessRunning(engine::Animator* animator, std::string_view animName, bool loop,
                                  engine::Action onComplete);

    engine::Object* spineAvatar = nullptr;
    engine::Vec2 m_mapPos{0};

private:
    std::optional<engine::Sprite*> m_spriteRenderer;
    std::optional<engine::Animator*> m_skeletonAnimation;
};
