/*
 * Drives the target's scale from a single looping progress value, out along a bounce curve and
 * back along its mirror. The callback runs either at once or after the last loop, never both.
 */
#include "shell/rewardmotion/ZoomBounceAnim.h"

#include "engine/routines/Tween.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

float InBounce(float time) {
    return 1 - Evaluate(Ease::OutBounce, 1 - time);
}

}  // namespace

ZoomBounceAnim::ZoomBounceAnim(const Object& target, int count, float factor)
    : ZoomBounceAnim(target.scale, count, factor) {}

void ZoomBounceAnim::DoAnim(Object& targetObject, float time, bool isDoEndCallBackInstantly, Action callBack) const {
    // With a rest scale of 1 and a factor of 0.2, the scale is 1 at share 0, 1.2 at 0.5 and 1
    // again at 1.
    const auto swell = [&targetObject, rest = initScale, factor = scaleFactor](float share) {
        targetObject.scale = rest + factor * (share < 0.5F ? InBounce(2 * share) : 1 - InBounce(2 * share - 1));
    };
    // A count below 1 becomes 1, which also keeps the division below from meeting zero.
    const int count = std::max(1, bounceCount);
    // All loops together take twice `time`: with 1 second and a count of 2, each loop lasts 1
    // second.
    Tween::Progress(&targetObject, 2 * time / static_cast<float>(count), swell)
        .SetEase(Ease::Linear)
        .SetLoops(count)
        .OnComplete(isDoEndCallBackInstantly ? Action{} : callBack);
    if (isDoEndCallBackInstantly && callBack) callBack();
}
