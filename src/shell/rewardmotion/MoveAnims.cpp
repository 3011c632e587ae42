/*
 * Starts two tweens on an item together, one that carries it to its target and one that fades it
 * out, and gives the caller's callback to the move, to the fade or to a delay as long as the fade.
 * The moves differ in that choice, in the path and in how long the fade lasts.
 */
#include "shell/rewardmotion/MoveAnims.h"

#include "engine/render/Sprite.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Object.h"
#include "foundation/util/UtilityHandler.h"

using namespace engine;

namespace {

constexpr float WORLD_CURVE_SECONDS = 1;
constexpr float SPLINE_UI_FADE_OFFSET = 0.1F;

/// Without a graphic nothing happens.
void FadeOut(Graphic* graphic, float time, Action faded = {}) {
    if (graphic) Tween::To(graphic, graphic->color.a, 0, time).SetEase(Ease::InOutBounce).OnComplete(std::move(faded));
}

/// A canvas item fades as a whole, whatever it is drawn with, and calls back also when it has nothing to fade.
void FadeOutOnCanvas(Object& item, float time, Action faded) {
    // The callback hangs on one delay of the same length and not on the fades, so it runs once,
    // however many graphics the item holds.
    for (Graphic* graphic : item.GetAllInChildren<Graphic>()) FadeOut(graphic, time);
    Tween::Delay(&item, time, std::move(faded));
}

}  // namespace

void MoveAndFade::MoveAlongCurve(Object& item, const Object& target, float time) const {
    UtilityHandler::MoveDOTweanSpline(item, target, m_curveOffset, Direction_Define::BOTTOM, time, Ease::Linear);
}

void MoveLinearAndFade::DoUIMoveAnim(Object& movingUIObject, Object& targetUIObject, float moveTime,
                                     Action callBack) const {
    // With the default offset of 0.5, a move of 1 second gives a fade and a callback at 1.5
    // seconds, half a second after arrival.
    FadeOutOnCanvas(movingUIObject, m_fadeOffsetTime + moveTime, std::move(callBack));
    MoveAlongCurve(movingUIObject, targetUIObject, moveTime);
}

void MoveLinearAndFade::DoMoveAnim(Object& gameObject, Object& targetObject, float moveTime, Action callBack) const {
    FadeOut(gameObject.Get<Sprite>(), m_fadeOffsetTime + moveTime);
    // With a positive offset the sprite is still fading when this callback runs.
    Tween::MoveInWorld(gameObject, targetObject.WorldPosition(), moveTime).OnComplete(std::move(callBack));
}

void MoveSplineAndFade::DoUIMoveAnim(Object& movingUIObject, Object& targetUIObject, float moveTime,
                                     Action callBack) const {
    // The margin here is fixed, so the offset given to the constructor has no effect on a canvas.
    FadeOutOnCanvas(movingUIObject, moveTime + SPLINE_UI_FADE_OFFSET, std::move(callBack));
    MoveAlongCurve(movingUIObject, targetUIObject, moveTime);
}

void MoveSplineAndFade::DoMoveAnim(Object& gameObject, Object& targetObject, float moveTime, Action callBack) const {
    FadeOut(gameObject.Get<Sprite>(), m_fadeOffsetTime + moveTime, std::move(callBack));
    // `moveTime` sets the fade alone. With the default offset, 0.5 makes the fade end on arrival,
    // and less hides the item before it gets there.
    MoveAlongCurve(gameObject, targetObject, WORLD_CURVE_SECONDS);
}
