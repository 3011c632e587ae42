#pragma once

// The three stages of a reward's flight. Times are seconds of game time, and every callback may be empty.

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

/// How an item appears.
class IAnimTween {
public:
    virtual ~IAnimTween() = default;
    virtual void DoUIAnim(engine::Vec2 anchorPosition, engine::Object& uiObject, float time,
                          engine::Action callBack) const = 0;
    virtual void DoAnim(engine::Vec2 worldAnimPos, engine::Object& gameObject, float time,
                        engine::Action callBack) const = 0;

    /// No animation goes from one position to another without an object: these throw.
    [[noreturn]] static void DoUIAnim(engine::Vec2 anchorPosition, engine::Vec2 targetAnchorPosition, float time,
                                      const engine::Action& callBack);
    [[noreturn]] static void DoAnim(engine::Vec2 worldAnimPos, engine::Vec2 targetAnimPosition, float time,
                                    const engine::Action& callBack);
};

/// How an item travels to its target.
class IAnimMovingTween {
public:
    virtual ~IAnimMovingTween() = default;
    /// No animation travels to a bare position: these two do nothing.
    virtual void DoUIMoveAnim(engine::Object& /*movingUIObject*/, engine::Vec2 /*targetAnchorPosition*/,
                              float /*moveTime*/, const engine::Action& /*callBack*/) const {}
    virtual void DoMoveAnim(engine::Object& /*img*/, engine::Vec2 /*targetPosition*/, float /*moveTime*/,
                            const engine::Action& /*callBack*/) const {}
    virtual void DoUIMoveAnim(engine::Object& movingUIObject, engine::Object& targetUIObject, float moveTime,
                              engine::Action callBack) const = 0;
    virtual void DoMoveAnim(engine::Object& gameObject, engine::Object& targetObject, float moveTime,
                            engine::Action callBack) const = 0;
};

/// How the target answers an arrival.
class IAnimEndMovingTween {
public:
    virtual ~IAnimEndMovingTween() = default;
    virtual void DoAnim(engine::Object& targetObject, float time, bool isDoEndCallBackInstantly,
                        engine::Action callBack) const = 0;
};
