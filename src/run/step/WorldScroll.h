#pragma once

#include <vector>

#include "run/RunParts.h"

class BaseObject;
class GroundObject;

/// Moves the world past the horde, so that its head stays near map x 0. It also lets the view drift on past a horde
/// that is blocked, and shakes the street.
class WorldScroll : public RunPart {
public:
    /// Seconds of being blocked before the view begins to drift.
    static constexpr float STUCK_DELAY_TIME = 0.2F;

    /// The distance run: the sum of all chops.
    float m_mapWeight = 0;
    /// Seconds blocked; they run down again twice as fast.
    float m_stuckFactor = 0;
    /// How far the view has drifted, in map units.
    float m_stuckWeight = 0;
    /// The pooled objects in use and the scene's own grounds, as the last chop found them; and the pooled grounds.
    std::vector<BaseObject*> m_activeObjects;
    std::vector<GroundObject*> m_activeGroundObjets;
    /// Grounds that belong to the scene and not to a pool.
    std::vector<GroundObject*> listPreloadGround;

    static void Describe(engine::TypeInfo& type);

    /// Back to the start of a run.
    void Reset();
    /// Ends the drift and the shake at once.
    void Recentre();
    void RefreshActiveObjects();
    void ForgetActiveObjects();

    /// One step in which the head advanced by `chopX`.
    void Advance(float chopX, float dt);
    /// Moves every object left; nothing while the run is paused or over. It does not count as distance.
    void QuerryAndChop(float chopX);
    void TimeBlockage(bool isBlocked, float dt);

    void DoShake(float duration) { m_shakeDuration = std::max(m_shakeDuration, duration); }
    /// Rattles the run controller's own object for half a second.
    engine::Routine Shake();

    /// Destroys one of `listPreloadGround`.
    void RemovePreloadGround(GroundObject* groundObject);

private:
    /// The holder's resting x, in canvas pixels.
    static constexpr float CENTER_X = -120;

    void Drift();
    void AdvanceShake(float dt);
    void PlaceHolder() const;

    float m_centerX = CENTER_X;
    float m_shakeY = 0;
    float m_shakeDuration = 0;
};
