#pragma once

#include "shell/rewardmotion/AnimTweens.h"

/// Swells the target and lets it shrink back, `bounceCount` times.
class ZoomBounceAnim : public IAnimEndMovingTween {
public:
    ZoomBounceAnim() = default;
    ZoomBounceAnim(engine::Vec2 scale, int count, float factor)
        : bounceCount(count), initScale(scale), scaleFactor(factor) {}
    /// Takes the target's present scale as the one to return to.
    ZoomBounceAnim(const engine::Object& target, int count, float factor);

    /// Each way takes `time` over the count.
    void DoAnim(engine::Object& targetObject, float time, bool isDoEndCallBackInstantly,
                engine::Action callBack) const override;

private:
    int bounceCount = 1;
    engine::Vec2 initScale{1};
    float scaleFactor = 0.2F;
};
