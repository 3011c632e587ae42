/*
 * Tests points against rectangles to tell what a horde member stands on, and lifts one that has
 * sunk. PickSurfaces sorts the scroll's active objects into grounds and vehicles, and IsInGround
 * reads those two lists together with the start strips and the transition ground.
 * FixObjectInGround takes its grounds from the scroll's own list instead and leaves vehicles out.
 * The two lists hold bare pointers, so they have to be picked again after each change of the
 * active objects.
 */
#include "run/step/GroundQueries.h"

#include "foundation/defines/GameDefines.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "run/Gameplay.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelStreamer.h"
#include "run/step/WorldScroll.h"
#include "world/ground/FirstGroundTiles.h"
#include "world/ground/GroundTransition.h"
#include "world/obstacles/HoleObject.h"

using namespace engine;

namespace {

/// A member this far over a surface still stands on it.
constexpr float STANDING_PAD = 12;
/// How far down a ground's side a member can still get a hold.
constexpr float LEDGE_DEPTH = 96;

// The position is a parameter because a strip tile's own one is relative to its strip.
Rect RectAt(Vec2 position, const Object& object) {
    return Rect::Around(position + object.LocalRect().Center(), object.size);
}

Rect RectOf(const Object& object) {
    return RectAt(object.position, object);
}

bool IsGround(const Object& object) {
    return object.name.find("Ground") != std::string::npos;
}

}  // namespace

// A half width of 40 gives 34; 10 would give 8.5 and is raised to 12, and 80 would give 68 and is
// cut to 54.
float GroundQueries::EdgePad(float halfWidth) {
    constexpr float SHARE = 0.85F;
    constexpr float LEAST = 12;
    constexpr float MOST = 54;
    return std::clamp(halfWidth * SHARE, LEAST, MOST);
}

// `outside` is negative over the block and positive beside it. For a block 200 high, centred at y
// 0, and a `padY` of 12, the top is 112: over the block y must lie between 0 and 112, beside it
// between 16 and 112.
bool GroundQueries::IsAboveGround(Vec2 pos, Vec2 centerColl, Vec2 sizeColl, float padX, float padY) {
    const float top = centerColl.y + sizeColl.y / 2 + padY;
    const float outside = std::abs(pos.x - centerColl.x) - sizeColl.x / 2;
    const float bottom = outside < 0 ? centerColl.y : top - LEDGE_DEPTH;
    return outside < padX && pos.y > bottom && pos.y < top;
}

bool GroundQueries::IsAboveCar(Vec2 pos, Vec2 centerColl, Vec2 sizeColl, float padX, float padY) {
    const Vec2 half = sizeColl / 2.0F;
    return std::abs(pos.x - centerColl.x) < half.x + padX && pos.y > centerColl.y - half.y &&
           pos.y < centerColl.y + half.y + padY;
}

bool GroundQueries::IsObjectBelowGround(Vec2 pos, float padX, const Rect& collRect) {
    return IsAboveGround(pos, collRect.Center(), collRect.Size(), padX, 0);
}

bool GroundQueries::IsObjectBelowFirstGround(Vec2 pos, float padX, const Rect& collRect) {
    return IsAboveGround(pos, collRect.Center(), collRect.Size(), padX, -collRect.Height() / 10);
}

Vec2 GroundQueries::switchToRectTransform(const Object& from, const Object& to) {
    return to.position + from.LocalPosition();
}

void GroundQueries::PickSurfaces() {
    m_grounds.clear();
    m_vehicles.clear();
    for (const BaseObject* active : Parts().scroll.m_activeObjects) {
        const Object& object = active->Owner();
        const std::string_view tag = object.tag;
        if (IsGround(object)) m_grounds.push_back(&object);
        if (tag == "Car" || tag == "Moving") m_vehicles.push_back(&object);
    }
}

template <class Visitor>
void GroundQueries::ForEachStripTile(const Visitor& visit) const {
    for (const FirstGroundTiles* tiles : Parts().streamer.firstGroundTiles) {
        const Object& strip = tiles->Owner();
        if (!strip.IsActiveSelf()) continue;
        for (int i = 0; i < strip.ChildCount(); ++i) {
            visit(RectAt(switchToRectTransform(strip.ChildAt(i), strip), strip.ChildAt(i)));
        }
    }
}

const Object* GroundQueries::TransitionGround() const {
    const Object& transition = Parts().streamer.m_groundTransition->Owner();
    return transition.IsActiveSelf() ? &transition : nullptr;
}

bool GroundQueries::IsInGround(Vec2 pos, float padX) const {
    const float pad = EdgePad(padX);
    bool stands = false;
    const auto tryGround = [&](const Rect& ground) {
        stands = stands || IsAboveGround(pos, ground.Center(), ground.Size(), pad, STANDING_PAD);
    };
    for (const Object* ground : m_grounds) tryGround(RectOf(*ground));
    ForEachStripTile(tryGround);
    if (const Object* transition = TransitionGround()) tryGround(RectOf(*transition));
    // Vehicles are tried only when no ground holds the member.
    return stands || std::ranges::any_of(m_vehicles, [&](const Object* vehicle) {
               return IsAboveCar(pos, RectOf(*vehicle).Center(), vehicle->size, pad, STANDING_PAD);
           });
}

void GroundQueries::FixObjectInGround(BasePlayerObject& obj) const {
    Vec2 pos = obj.Owner().position;
    const float pad = EdgePad(obj.Owner().size.x / 2);
    const auto liftTowards = [&](float top) {
        // `pos` stays in canvas pixels and is changed here, so the tests that follow see the
        // lifted height, while SetMapPos gets map units. A step of 0.02 seconds lifts by at most
        // 0.16 units.
        pos.y = MoveTowards(pos.y, top, Run().dtGameTime() * LIFT_SPEED * GameDefines::GAME_UNIT);
        obj.SetMapPos(pos / GameDefines::GAME_UNIT);
    };
    bool stands = false;
    const auto liftOutOf = [&](const Rect& ground, auto isBelow) {
        if (!isBelow(pos, pad, ground)) return;
        liftTowards(ground.max.y);
        stands = true;
    };

    for (const GroundObject* ground : Parts().scroll.m_activeGroundObjets) {
        if (!stands) liftOutOf(RectOf(ground->Owner()), IsObjectBelowGround);
    }
    ForEachStripTile([&](const Rect& tile) { liftOutOf(tile, IsObjectBelowFirstGround); });
    if (const Object* transition = TransitionGround()) liftOutOf(RectOf(*transition), IsObjectBelowGround);

    // `stands` means sunk into something: a member exactly at a top fails the strict comparison.
    // Without such a ground, only a protected or arriving member is raised to 0.
    if (stands) {
        obj.SolveInGround();
    } else if (pos.y < 0 && (Run().isInRebornBuff() || !obj.isSpawnDone())) {
        liftTowards(0);
    }
}

HoleObject* GroundQueries::FindKillerHole(Vec2 /*deathPos*/) {
    std::vector<HoleObject*> holes;
    GameObjectPreloader::QueryActivated(holes);
    // Measured from map x 0, where the scroll keeps the head, and not from the death position. A
    // hole at x -3 with width 2 has its middle at -2 and beats one at 1 with width 4, whose middle
    // is at 3.
    const auto distance = [](const HoleObject* hole) { return std::abs(hole->mapPos().x + hole->mapSize().x / 2); };
    return holes.empty() ? nullptr : std::ranges::min(holes, {}, distance);
}
