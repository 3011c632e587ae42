#pragma once

#include "shell/rewardmotion/AnimTweens.h"

/// Pops an item up, after a short random delay, and drifts it to a random spot nearby.
class RandomScaleUpAnim : public IAnimTween {
public:
    explicit RandomScaleUpAnim(float moveScaleRadius = 0) : m_moveScaleRadius(moveScaleRadius) {}

    void DoUIAnim(engine::Vec2 anchorPos, engine::Object& uiObject, float time, engine::Action callBack) const override;
    void DoAnim(engine::Vec2 worldAnimPos, engine::Object& image, float time, engine::Action callBack) const override;
    void InitCanvasAnimPositionWithMoving(engine::Vec2 anchorPos, engine::Object& uiObject, float time) const;
    void InitWorldAnimPositionWithMoving(engine::Vec2 worldAnimPos, engine::Object& image, float time) const;

private:
    engine::Vec2 SpotNear(engine::Vec2 position) const;

    float m_moveScaleRadius;
};

/// Throws an item of the world to one side, where it hops three more times. It throws when given one of a canvas.
class BounceAnim : public IAnimTween {
public:
    void DoUIAnim(engine::Vec2 anchorPosition, engine::Object& uiObject, float time,
                  engine::Action callBack) const override;
    /// The hops take a random time, whatever `time` says.
    void DoAnim(engine::Vec2 worldAnimPos, engine::Object& gameObject, float time,
                engine::Action callBack) const override;
    /// Hops `time` more times, each half as far and as long as the last and a quarter as high.
    static void RecuirceBounce(engine::Object& gameObject, int time, float bounceDistance, float height, float duration,
                               int direction, const engine::Action& doneBouceCallback);
};

/// A start animation that has only its name: every operation throws.
class CircleScaleUpAnim : public IAnimTween {
public:
    void DoUIAnim(engine::Vec2 anchorPosition, engine::Object& uiObject, float time,
                  engine::Action callBack) const override;
    void DoAnim(engine::Vec2 worldAnimPos, engine::Object& gameObject, float time,
                engine::Action callBack) const override;
};
