/*
 * Cuts the street into slices, one per frame, and finds the best way through them from the far end
 * backwards. Call `Begin` first, then add floors, risks and prizes, then `Solve`. For each slice
 * with ground, `Solve` weighs running on against a few jumps; `Fly` follows a jump frame by frame,
 * sums the bands it passes and adds the `best` of the slice it lands on. Dangers, prizes and
 * effort share one unit, so they can be added up.
 */
#include "playtest/JumpPlanner.h"

#include "engine/core/Time.h"

using namespace engine;

namespace {

/// Long enough for two full jumps.
constexpr int HORIZON = 160;
constexpr std::array HOLDS{1, 7, 13, 20, JumpPlanner::LONGEST_HOLD};
constexpr float GRAVITY = 9.81F;
/// The seconds that a second of holding adds to a jump.
constexpr float HOLD_GAIN = 1.1F;

/// A runner still stands this far beyond an edge, and still gets up one that it meets this far below the top.
constexpr float OVERHANG = 0.1F;
constexpr float CLAMBER = 0.3F;
/// The room that is left for what the model does not know.
constexpr float EDGE_MARGIN = 0.45F;
constexpr Vec2 HAZARD_MARGIN{0.25F, 0.12F};

// In coins.
constexpr float DEATH = -10000;
constexpr float JUMP_COST = 0.3F;
constexpr float EDGE_COST = 60;
constexpr float CUT_SHORT_COST = 100;
constexpr float FOLLOWERS_COST = 80;
constexpr float NEAR_MISS_COST = 400;

/// The later the better: something may yet turn up.
float DeathAt(int slice) {
    return DEATH + static_cast<float>(slice) * 10;
}

}  // namespace

void JumpPlanner::Begin(float speed, Arc arc, float followerLag) {
    m_stride = speed * Time::FRAME;
    m_arc = arc;
    m_followerLag = followerLag;
    m_slices.resize(HORIZON);
    for (Slice& slice : m_slices) {
        slice.floor = NO_FLOOR;
        slice.bands.clear();
    }
}

// The speed must be above 0. With a stride of 0.1, x 0.95 gives slice 10; at an approach of 1 the
// gap closes twice as fast and it gives 5. The upper limit is one past the last slice, which suits
// the end of a loop.
int JumpPlanner::SliceAt(float x, float approach) const {
    return static_cast<int>(std::clamp(std::ceil(x / (m_stride * (1 + approach))), 0.0F, float{HORIZON}));
}

void JumpPlanner::AddFloor(float left, float right, float top) {
    for (int i = SliceAt(left - OVERHANG), end = SliceAt(right + OVERHANG); i < end; ++i) {
        m_slices[i].floor = std::max(m_slices[i].floor, top);
    }
}

void JumpPlanner::AddRisk(Rect area, float costPerSecond, float approach) {
    for (int i = SliceAt(area.min.x, approach), end = SliceAt(area.max.x, approach); i < end; ++i) {
        m_slices[i].bands.push_back({area.min.y, area.max.y, -costPerSecond * Time::FRAME});
    }
}

void JumpPlanner::AddHazard(Rect area, float approach) {
    AddRisk(area, -DEATH, approach);
    // This wider band covers the hazard as well, so inside it both costs apply.
    AddRisk({area.min - HAZARD_MARGIN, area.max + HAZARD_MARGIN}, NEAR_MISS_COST, approach);
}

void JumpPlanner::AddPrize(float x, float bottom, float top, float worth, bool isSolid) {
    const int slice = SliceAt(x);
    // Slice 0 is where the runner is now, and `HORIZON` would index past the end.
    if (slice > 0 && slice < HORIZON) m_slices[slice].bands.push_back({bottom, top, worth, isSolid});
}

float JumpPlanner::FloorAt(int slice) const {
    return m_slices[std::clamp(slice, 0, HORIZON - 1)].floor;
}

float JumpPlanner::WorthAt(int slice, float y, bool mustFlyOn) const {
    float worth = 0;
    for (const Band& band : m_slices[slice].bands) {
        // Meeting something solid while rising costs 100 instead of paying its worth.
        if (y >= band.bottom && y <= band.top) worth += band.isSolid && mustFlyOn ? -CUT_SHORT_COST : band.worth;
    }
    return worth;
}

float JumpPlanner::EdgeCost(int slice, float reach) const {
    const int way = reach < 0 ? -1 : 1;
    const int slices = SliceAt(std::abs(reach));
    for (int i = 1; i <= slices; ++i) {
        if (FloorAt(slice + way * i) < FloorAt(slice) - CLAMBER) {
            // Nearer drops cost more: with a reach of 4 slices, 60 for the first and 15 for the
            // fourth.
            return EDGE_COST * static_cast<float>(slices + 1 - i) / static_cast<float>(slices);
        }
    }
    return 0;
}

float JumpPlanner::Rise(int frames, int holdFrames) const {
    const float time = static_cast<float>(frames) * Time::FRAME;
    if (holdFrames == 0) return -GRAVITY / 2 * time * time;
    // The first frame of a hold adds nothing, and frames still to come do not count: with a hold
    // of 7, frame 3 counts 2 frames, and frame 7 onwards 6.
    const float held = static_cast<float>(std::min(frames, holdFrames) - 1) * Time::FRAME;
    const float duration = m_arc.baseSeconds + HOLD_GAIN * held;
    return m_arc.steepness * time * (1 - time / duration);
}

float JumpPlanner::Fly(int from, int holdFrames) const {
    const float start = FloorAt(from);
    float worth = 0;
    float lastY = start;
    for (int i = from + 1; i < HORIZON; ++i) {
        const float y = start + Rise(i - from, holdFrames);
        const float floor = FloorAt(i);
        if (y <= floor) {
            // Coming in more than `CLAMBER` below the top of a floor that has just risen is a
            // crash into its side.
            const bool meetsWall = floor > FloorAt(i - 1) && y < floor - CLAMBER;
            if (meetsWall) return worth + DeathAt(i);
            return worth - EdgeCost(i, -EDGE_MARGIN) + m_slices[i].best;
        }
        // Brushing a corner ends the jump too.
        if (floor > FloorAt(i - 1) && y < floor + EDGE_MARGIN / 2 && y > lastY) worth -= EDGE_COST / 2;
        worth += WorthAt(i, y, /*mustFlyOn=*/y > lastY);
        lastY = y;
    }
    return lastY < -CLAMBER ? worth + DeathAt(HORIZON) : worth;
}

float JumpPlanner::RunOn(int from) const {
    if (from + 1 == HORIZON) return 0;
    const float step = FloorAt(from + 1) - FloorAt(from);
    if (step > CLAMBER) return DeathAt(from);
    // Any step down, however small, is flown as a fall instead.
    if (step >= 0) return m_slices[from + 1].best;
    // Followers that run off into a hole may not get across as the head does.
    return Fly(from, 0) - (FloorAt(from + 1) == NO_FLOOR ? EDGE_COST : 0);
}

bool JumpPlanner::LosesFollowers(int from, int holdFrames) const {
    if (m_followerLag < EDGE_MARGIN / 2) return false;
    const int late = std::min(from + SliceAt(m_followerLag), HORIZON - 1);
    // A death is worth at most -8400 before prizes, so half of `DEATH` tells it from a merely poor
    // jump.
    return FloorAt(late) != FloorAt(from) || Fly(late, holdFrames) < DEATH / 2;
}

JumpPlanner::Plan JumpPlanner::Solve() {
    // What stands on the very edge now can still jump.
    for (int i = 1; i <= LATENCY; ++i) m_slices[i].floor = std::max(FloorAt(i), FloorAt(i - 1));
    // Backwards, since `RunOn` and `Fly` read the `best` of later slices.
    for (int i = HORIZON - 1; i >= LATENCY; --i) {
        Slice& slice = m_slices[i];
        slice.hold = 0;
        if (slice.floor == NO_FLOOR) continue;
        slice.best = RunOn(i);
        const float takeOffCost = JUMP_COST + EdgeCost(i, EDGE_MARGIN / 2);
        for (const int hold : HOLDS) {
            float worth = Fly(i, hold) - takeOffCost;
            // Tested last, as it flies the jump a second time and only matters for a jump that
            // would win.
            if (worth > slice.best && LosesFollowers(i, hold)) worth -= FOLLOWERS_COST;
            if (worth <= slice.best) continue;
            slice.best = worth;
            slice.hold = hold;
        }
        // The same for every choice here, so it is added after choosing.
        slice.best += WorthAt(i, slice.floor, /*mustFlyOn=*/false);
    }
    // Looks along the present height only: a first jump at slice 12 is pressed in 10 frames. When
    // the floor changes before a jump is found, there is nothing to press yet.
    for (int i = LATENCY; i < HORIZON && FloorAt(i) == FloorAt(LATENCY); ++i) {
        if (m_slices[i].hold > 0) return {i - LATENCY, m_slices[i].hold};
    }
    return {};
}
