#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "run/RunParts.h"

class BasePlayerObject;
class HoleObject;
class MilestoneObject;

/// Answers what the members stand on, from the rectangles of the grounds and vehicles. All measures are canvas pixels
/// under the object holder, and every comparison is strict.
class GroundQueries : public RunPart {
public:
    /// Map units a second.
    static constexpr float LIFT_SPEED = 8;

    /// How far a member of that half width may overhang an edge.
    static float EdgePad(float halfWidth);
    /// Whether a member at `pos`, `padX` being half its width, stands on ground or on a vehicle.
    bool IsInGround(engine::Vec2 pos, float padX) const;
    /// Lifts a member that has sunk into the ground, no faster than `LIFT_SPEED`. One that is running in, or is
    /// protected after a revive, is also held at the street's height where there is no ground.
    void FixObjectInGround(BasePlayerObject& obj) const;
    /// The hole whose middle is nearest to the horde, or null.
    static HoleObject* FindKillerHole(engine::Vec2 deathPos);
    /// A run places no milestones, so there is never one.
    static MilestoneObject* FindHoldingTunnel() { return nullptr; }

    /// In the upper half of the block, or up to `padY` over it; beside it, within `padX`, only near the top.
    static bool IsAboveGround(engine::Vec2 pos, engine::Vec2 centerColl, engine::Vec2 sizeColl, float padX, float padY);
    /// Inside the vehicle's rectangle, widened by `padX` and heightened by `padY`.
    static bool IsAboveCar(engine::Vec2 pos, engine::Vec2 centerColl, engine::Vec2 sizeColl, float padX, float padY);
    static bool IsObjectBelowGround(engine::Vec2 pos, float padX, const engine::Rect& collRect);
    /// The same for a tile of the start strip, whose top tenth does not count.
    static bool IsObjectBelowFirstGround(engine::Vec2 pos, float padX, const engine::Rect& collRect);
    /// The pivot of `from` as an anchored position beside `to`, which is its parent.
    static engine::Vec2 switchToRectTransform(const engine::Object& from, const engine::Object& to);

    /// Picks the grounds and the vehicles out of the active objects; call it whenever those have been listed anew.
    void PickSurfaces();

private:
    /// Calls `visit` with the rectangle of each tile of the start strips that are still there.
    template <class Visitor>
    void ForEachStripTile(const Visitor& visit) const;
    /// Null while it is hidden.
    const engine::Object* TransitionGround() const;

    std::vector<const engine::Object*> m_grounds;
    std::vector<const engine::Object*> m_vehicles;
};
