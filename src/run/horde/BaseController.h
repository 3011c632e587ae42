#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

class BasePlayerObject;

/// How the run drives the horde, whatever its form. There is one for each form, current from `Setup` to `Clear`. A game
/// step calls `OnGameStep`, `ChopX`, `ProcessJump` and, while the horde is blocked, `SignalStuck`.
class BaseController : public engine::Component {
public:
    /// Builds a horde of that many members at a map position.
    virtual void Setup(int initZombieCount, engine::Vec2 initMapPos);
    /// Removes every member, without a death.
    virtual void Clear() {}
    /// Steers the members for this step, and answers the head's advance in map units.
    virtual float ChopX(float /*dtTime*/) { return 0; }
    virtual int CountZombie() const { return 0; }
    /// How many members stand at or behind `zom`.
    virtual int GetZomForce(const BasePlayerObject* /*zom*/) const { return CountZombie(); }
    /// Spaces out a freshly built horde at once.
    virtual void FreeZombie() {}
    /// Feeds the taps to the members. A tick is 0.01 map units of travel.
    virtual void ProcessJump(int /*dtTimeStep*/) {}
    virtual void ProcessWinMission(float /*dtTimeStep*/) {}
    /// The horde has been blocked for that many whole half-seconds.
    virtual void SignalStuck(int /*stuckStep*/) {}
    /// A member joins at that map position.
    virtual void SignalGainZombie(engine::Vec2 /*mapPos*/) {}
    /// A dead member leaves.
    virtual void SignalKillZombie(BasePlayerObject* zomObject);
    /// Null when the horde is empty.
    virtual BasePlayerObject* GetHeadZombie() const { return nullptr; }
    virtual void OnGameStep(float /*dtTime*/) {}

    /// The finger went down, or up.
    void SignalJump() { m_pendingTap = true; }
    void ReleaseJump() { m_pendingTap = false; }

protected:
    /// Gives the pending tap to the head, or ends the hold of its jump when there is none.
    void FeedTap(BasePlayerObject& head);
    /// The head's map x, within the most that one step may scroll.
    static float Advance(const BasePlayerObject& head);

    bool m_pendingTap = false;
};
