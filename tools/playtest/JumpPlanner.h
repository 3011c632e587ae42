#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Finds the best way along a stretch of street for a runner of constant speed that can only jump. Lengths are map
/// units, with the runner's feet at x 0 now; time goes in frames.
class JumpPlanner {
public:
    /// The arc of a form: it lasts `baseSeconds` plus the hold, and peaks at a quarter of `steepness` times that.
    struct Arc {
        float steepness;
        float baseSeconds;
    };
    struct Plan {
        /// When to press, from now; negative when no jump is needed.
        int pressIn = -1;
        int holdFrames = 0;
    };

    /// A press takes this long to lift the runner.
    static constexpr int LATENCY = 2;
    static constexpr int LONGEST_HOLD = 27;

    /// Begins a new stretch without any ground. The runners behind take off up to `followerLag` further on.
    void Begin(float speed, Arc arc, float followerLag);
    /// Something to stand on, whose left side is a wall.
    void AddFloor(float left, float right, float top);
    /// Where the feet must not be. It comes towards the runner at `approach` times the runner's speed.
    void AddHazard(engine::Rect area, float approach = 0);
    /// The same for a place that costs that much to pass through for a second.
    void AddRisk(engine::Rect area, float costPerSecond, float approach = 0);
    /// Gained by passing `x` with the feet between the two heights. A solid prize cuts a jump short.
    void AddPrize(float x, float bottom, float top, float worth, bool isSolid);

    Plan Solve();

private:
    static constexpr float NO_FLOOR = -100;

    struct Band {
        float bottom;
        float top;
        float worth;
        bool isSolid = false;
    };
    /// What the runner meets in one frame.
    struct Slice {
        float floor = NO_FLOOR;
        std::vector<Band> bands;
        /// The best that can be had from standing here, and the hold of the jump that gets it; 0 for running on.
        float best = 0;
        int hold = 0;
    };

    int SliceAt(float x, float approach = 0) const;
    float FloorAt(int slice) const;
    float WorthAt(int slice, float y, bool mustFlyOn) const;
    float RunOn(int from) const;
    /// With a hold of 0 it is the fall from a ledge.
    float Fly(int from, int holdFrames) const;
    bool LosesFollowers(int from, int holdFrames) const;
    float Rise(int frames, int holdFrames) const;
    /// The cost of standing where the floor is not the same up to `reach` ahead; or behind, when that is negative.
    float EdgeCost(int slice, float reach) const;

    std::vector<Slice> m_slices;
    float m_stride = 0;
    Arc m_arc{};
    float m_followerLag = 0;
};
