/*
 * Moves objects with tweens and works out where things lie in the world, on the screen and in a
 * canvas. MoveIn, MoveOut and IsOutSideCameraBound rest on GetOutSideCameraViewPosition, which
 * measures an object by what it draws and sets that against the camera's view. Targets are worked
 * out when a move starts, so later changes of the camera or of a target object are not followed.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Object.h"
#include "foundation/util/SplinePath.h"
#include "foundation/util/UtilityHandler.h"

using engine::Object;
using engine::Rect;
using engine::Tween;
using engine::Vec2;
using enum Direction_Define;

namespace UtilityHandler {
namespace {

/// Widens `bound` by what one graphic covers in the world.
void Enclose(Rect& bound, const engine::Graphic& graphic) {
    const engine::Affine toWorld = graphic.Owner().WorldMatrix();
    // Takes a picture's own bounds through its place in the object and then into the world; a part
    // without a picture adds nothing.
    const auto addPicture = [&](const engine::Picture* picture, const engine::Affine& place) {
        if (picture) bound = bound.Union((toWorld * place).Bounds(picture->Bounds()));
    };
    if (const auto* animator = dynamic_cast<const engine::Animator*>(&graphic)) {
        engine::RigMesh mesh;
        animator->BuildMesh(mesh);
        for (size_t i = 0; i < mesh.parts.size(); ++i)
            addPicture(animator->GetRig()->parts[i].picture, mesh.parts[i].place);
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&graphic)) {
        addPicture(sprite->picture, {});
    } else {
        bound = bound.Union(graphic.Owner().WorldRect());
    }
}

}  // namespace

void MoveDOTweenSpline(Object& gameObject, Vec2 targetPos, float midPointOffset, Direction_Define fromDirect,
                       float time, engine::Ease easeType, engine::Action moveComplete) {
    const Vec2 start = gameObject.WorldPosition();
    Vec2 middle = (start + targetPos) / 2.0f;
    // From x = 10 to x = 0 with an offset of 2, the middle moves from 5 to 7; going the other way,
    // it moves from 5 to 3.
    if (fromDirect == TOP || fromDirect == BOTTOM) middle.x += start.x > targetPos.x ? midPointOffset : -midPointOffset;
    if (fromDirect == LEFT || fromDirect == RIGHT) middle.y += midPointOffset;

    const SplinePath path({start, start, middle, targetPos, targetPos});
    // The path is copied into the callback, as the local one is gone when the tween runs. The
    // object is held by reference and must still exist whenever the callback runs.
    Tween::Progress(&gameObject, time,
                    [&gameObject, path](float share) { gameObject.SetWorldPosition(path.At(share)); })
        .SetEase(easeType)
        .OnComplete(std::move(moveComplete));
}

void MoveDOTweanSpline(Object& gameObject, const Object& targetTransform, float midPointOffset,
                       Direction_Define fromDirect, float time, engine::Ease easeType, engine::Action moveComplete) {
    MoveDOTweenSpline(gameObject, targetTransform.WorldPosition(), midPointOffset, fromDirect, time, easeType,
                      std::move(moveComplete));
}

void MoveIn(Object& gameObject, Direction_Define fromDirect, float time, engine::Action moveInDoneCallback) {
    gameObject.SetActive(true);
    const Vec2 home = gameObject.WorldPosition();
    // Only after `home` has been read, or the object would slide to where it already waits
    // outside.
    gameObject.SetWorldPosition(GetOutSideCameraViewPosition(fromDirect, gameObject));
    Tween::MoveInWorld(gameObject, home, time).OnComplete(std::move(moveInDoneCallback));
}

void MoveOut(Object& gameObject, Direction_Define toDirect, float time, bool disableWhenHide,
             engine::Action moveOutDoneCallback) {
    Tween::MoveInWorld(gameObject, GetOutSideCameraViewPosition(toDirect, gameObject), time)
        .OnComplete([&gameObject, disableWhenHide, done = std::move(moveOutDoneCallback)] {
            // Hidden before the callback runs, so a callback that activates the object again has
            // the last word.
            if (disableWhenHide) gameObject.SetActive(false);
            if (done) done();
        });
}

Rect GetObjectBound(Object& gameObject) {
    Rect bound = Rect::Around(gameObject.WorldPosition(), Vec2{0});
    for (const engine::Graphic* graphic : gameObject.GetAllInChildren<engine::Graphic>()) Enclose(bound, *graphic);
    return bound;
}

Vec2 GetOutSideCameraViewPosition(Direction_Define dir, Object& gameObject) {
    const Vec2 position = gameObject.WorldPosition();
    const Rect bound = GetObjectBound(gameObject);
    // Half the size plus how far the position lies off the middle. A box from x = 0 to 4 with its
    // position at 1 has a reach of 2 + 1 = 3: placed 3 left of the view, its right side just
    // touches the edge.
    const Vec2 reach = bound.Size() / 2.0f + glm::abs(position - bound.Center());
    const Rect view = engine::Screen::View();
    switch (dir) {
        case LEFT: return {view.min.x - reach.x, position.y};
        case RIGHT: return {view.max.x + reach.x, position.y};
        case TOP: return {position.x, view.max.y + reach.y};
        case BOTTOM: return {position.x, view.min.y - reach.y};
    }
    return position;
}

bool IsOutSideCameraBound(Object& gameObject, Direction_Define fromDirect) {
    const Vec2 position = gameObject.WorldPosition();
    // The threshold differs from the object's position on one axis only, so that axis is enough to
    // compare. Standing exactly on it counts as outside.
    const Vec2 outside = GetOutSideCameraViewPosition(fromDirect, gameObject);
    switch (fromDirect) {
        case LEFT: return position.x <= outside.x;
        case RIGHT: return position.x >= outside.x;
        case TOP: return position.y >= outside.y;
        case BOTTOM: return position.y <= outside.y;
    }
    return false;
}

Vec2 ConvertWorldPositionToScreenPosition(Vec2 worldPos, const Object& screenCanvas) {
    const Rect view = engine::Screen::View();
    // In a view 20 wide around x = 0, the point x = 5 is a quarter of the width from the middle,
    // which is 250 on a canvas 1000 wide.
    return (worldPos - view.Center()) / view.Size() * screenCanvas.LocalRect().Size();
}

Vec2 switchToRectTransform(const Object& from, const Object& to) {
    const Vec2 inTarget = to.WorldMatrix().Inverse() * from.WorldPosition();
    // `inTarget` is measured from the origin of `to`; taking off its rectangle's middle lays that
    // middle, not the origin, over `from`.
    return to.position + inTarget - to.LocalRect().Center();
}

Vec2 GetWorldPosOfRectTrans(const Object& rectTrans) {
    return rectTrans.WorldRect().Center();
}

float ChangeUnitToPixel(float a_fUnit, int ppu) {
    return static_cast<float>(ppu) * a_fUnit;
}

Vec2 ConvertUnitToPixel(Vec2 a_vUnit, int ppu) {
    return {ChangeUnitToPixel(a_vUnit.x, ppu), std::abs(ChangeUnitToPixel(a_vUnit.y, ppu))};
}

}  // namespace UtilityHandler
