#pragma once

#include "shell/rewardmotion/AnimTweens.h"

/// What the moves share: the item fades on its way, and on a canvas it follows a curve.
class MoveAndFade : public IAnimMovingTween {
public:
    MoveAndFade() = default;
    MoveAndFade(float curveOffset, float fadeOffsetTime)
        : m_curveOffset(curveOffset), m_fadeOffsetTime(fadeOffsetTime) {}

protected:
    void MoveAlongCurve(engine::Object& item, const engine::Object& target, float time) const;

    float m_curveOffset = 1;
    /// How much longer than the move the fade lasts.
    float m_fadeOffsetTime = 0.5F;
    /// Not read: each move is given its own time.
    float m_moveTime = 1;
};

/// In the world it goes straight, and calls back on arrival; on a canvas it calls back when it has faded.
class MoveLinearAndFade : public MoveAndFade {
public:
    using MoveAndFade::DoMoveAnim;
    using MoveAndFade::DoUIMoveAnim;
    using MoveAndFade::MoveAndFade;

    void DoUIMoveAnim(engine::Object& movingUIObject, engine::Object& targetUIObject, float moveTime,
                      engine::Action callBack) const override;
    void DoMoveAnim(engine::Object& gameObject, engine::Object& targetObject, float moveTime,
                    engine::Action callBack) const override;
};

/// Always follows a curve, in the world for one second, and calls back when it has faded: never, for an item of the
/// world without a sprite.
class MoveSplineAndFade : public MoveAndFade {
public:
    using MoveAndFade::DoMoveAnim;
    using MoveAndFade::DoUIMoveAnim;
    using MoveAndFade::MoveAndFade;

    void DoUIMoveAnim(engine::Object& movingUIObject, engine::Object& targetUIObject, float moveTime,
                      engine::Action callBack) const override;
    void DoMoveAnim(engine::Object& gameObject, engine::Object& targetObject, float moveTime,
                    engine::Action callBack) const override;
};
