/*
 * Brings a new item into view, either popping it up from nothing or throwing it in shrinking hops,
 * and runs the callback when the last tween has ended. The work is spread over delays and tweens
 * that outlive the call, so the closures copy what they need and hold just the item by reference.
 * The item must therefore still exist when they run. Randomness is drawn per call, so items
 * started together do not move in step.
 */
#include "shell/rewardmotion/StartAnims.h"

#include "engine/core/Random.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Object.h"
#include "foundation/util/UtilityHandler.h"

using namespace engine;

namespace {

constexpr float LONGEST_POP_DELAY = 0.4F;

// A bounce draws each of these from its range. Lengths are world units.
constexpr std::pair HOP_LENGTH{0.01F, 1.0F};
constexpr std::pair HOP_DRIFT{-0.2F, 0.2F};
constexpr std::pair HOP_HEIGHT{2, 4};
constexpr std::pair HOP_SECONDS{0.2F, 0.8F};
constexpr std::pair SPIN_DEGREES{0, 90};
constexpr int LATER_HOPS = 3;

template <class T>
float Draw(std::pair<T, T> range) {
    // The pair's own type goes to the generator: the height and the spin are asked for as
    // integers, the other ranges as floats.
    return static_cast<float>(Random::Range(range.first, range.second));
}

[[noreturn]] void NotImplemented() {
    throw Error("this animation is not implemented");
}

// The item stays inactive during the delay, and `time` counts from its end, so the callback comes
// up to 0.4 seconds later than `time` alone would suggest.
void Pop(Object& object, float time, Action place, Action callBack) {
    object.SetActive(false);
    Tween::Delay(&object, Random::Range(0.0F, LONGEST_POP_DELAY),
                 [&object, time, place = std::move(place), callBack = std::move(callBack)] {
                     object.SetActive(true);
                     // The scale is zeroed and the place set in the same step as the activation,
                     // so the item does not show at its old size or spot.
                     object.scale = Vec2{0};
                     place();
                     Tween::Scale(object, 1, time).SetEase(Ease::InOutBounce).OnComplete(callBack);
                 });
}

// `way` is added to where the item stands at this moment, so each hop starts from the last
// landing.
void Hop(Object& object, Vec2 way, float height, float duration, Action landed) {
    UtilityHandler::MoveDOTweenSpline(object, object.WorldPosition() + way, height, Direction_Define::LEFT, duration,
                                      Ease::Linear, std::move(landed));
}

}  // namespace

void IAnimTween::DoUIAnim(Vec2 /*from*/, Vec2 /*to*/, float /*time*/, const Action& /*callBack*/) {
    NotImplemented();
}

void IAnimTween::DoAnim(Vec2 /*from*/, Vec2 /*to*/, float /*time*/, const Action& /*callBack*/) {
    NotImplemented();
}

void RandomScaleUpAnim::DoUIAnim(Vec2 anchorPos, Object& uiObject, float time, Action callBack) const {
    // The animation itself is copied, because `place` runs after the delay, when this object may
    // be gone.
    const auto place = [=, *this, &uiObject] { InitCanvasAnimPositionWithMoving(anchorPos, uiObject, time); };
    Pop(uiObject, time, place, std::move(callBack));
}

void RandomScaleUpAnim::DoAnim(Vec2 worldAnimPos, Object& image, float time, Action callBack) const {
    const auto place = [=, *this, &image] { InitWorldAnimPositionWithMoving(worldAnimPos, image, time); };
    Pop(image, time, place, std::move(callBack));
}

void RandomScaleUpAnim::InitCanvasAnimPositionWithMoving(Vec2 anchorPos, Object& uiObject, float time) const {
    uiObject.position = anchorPos;
    // The drift takes as long as the growth in `Pop`, so both end together.
    Tween::Move(uiObject, SpotNear(anchorPos), time).SetEase(Ease::InOutQuad);
}

void RandomScaleUpAnim::InitWorldAnimPositionWithMoving(Vec2 worldAnimPos, Object& image, float time) const {
    image.SetWorldPosition(worldAnimPos);
    Tween::MoveInWorld(image, SpotNear(worldAnimPos), time).SetEase(Ease::InOutQuad);
}

Vec2 RandomScaleUpAnim::SpotNear(Vec2 position) const {
    // Each axis is drawn by itself, so the spots fill a square: a radius of 2 gives offsets from
    // -1 to 1 on both axes. The default of 0 keeps the item in place.
    const float reach = m_moveScaleRadius / 2;
    return position + Vec2{Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

void BounceAnim::DoUIAnim(Vec2 /*anchorPosition*/, Object& /*uiObject*/, float /*time*/, Action /*callBack*/) const {
    NotImplemented();
}

void BounceAnim::DoAnim(Vec2 worldAnimPos, Object& gameObject, float /*time*/, Action callBack) const {
    gameObject.SetWorldPosition(worldAnimPos);
    const float length = Draw(HOP_LENGTH);
    const int side = Random::Range(1, 100) < 50 ? 1 : -1;
    const float drift = Draw(HOP_DRIFT);
    const float height = Draw(HOP_HEIGHT);
    const float duration = Draw(HOP_SECONDS);
    // The spin lasts for the first hop, and the later ones leave the angle alone.
    Tween::Rotate(gameObject, Draw(SPIN_DEGREES), duration);
    // Length, height and duration are passed on unreduced, since `RecuirceBounce` shrinks them
    // before it hops. The drift is not passed, so later hops go straight to the side.
    Hop(gameObject, {static_cast<float>(side) * length, drift}, height, duration,
        [=, &gameObject] { RecuirceBounce(gameObject, LATER_HOPS, length, height, duration, side, callBack); });
}

void BounceAnim::RecuirceBounce(Object& gameObject, int time, float bounceDistance, float height, float duration,
                                int direction, const Action& doneBouceCallback) {
    // Zero is the one way out of the chain, so the count must not start below it.
    if (time == 0) {
        if (doneBouceCallback) doneBouceCallback();
        return;
    }
    // A first hop of length 0.8, height 2 and 0.8 seconds is followed by lengths 0.4, 0.2 and 0.1,
    // heights 0.5, 0.125 and about 0.03, and 0.7 seconds more in all.
    bounceDistance /= 2;
    duration /= 2;
    height /= 4;
    // The capture copies the callback, though it came by reference, so it lives until the landing.
    Hop(gameObject, {static_cast<float>(direction) * bounceDistance, 0}, height, duration, [=, &gameObject] {
        RecuirceBounce(gameObject, time - 1, bounceDistance, height, duration, direction, doneBouceCallback);
    });
}

void CircleScaleUpAnim::DoUIAnim(Vec2 /*position*/, Object& /*uiObject*/, float /*time*/, Action /*callBack*/) const {
    NotImplemented();
}

void CircleScaleUpAnim::DoAnim(Vec2 /*position*/, Object& /*gameObject*/, float /*time*/, Action /*callBack*/) const {
    NotImplemented();
}
