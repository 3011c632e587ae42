#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "foundation/defines/GameDefines.h"
#include "run/horde/BaseController.h"
#include "run/horde/OccupiedSlots.h"

class ZombieObject;

/// The plain horde, and the base of every form that has members. A member's slot decides how far behind the head it
/// runs and how long after a tap it jumps; the lowest slot in use is the head. Slots fill in an interleaved order, so
/// that a few members spread over the horde's whole length and later ones fill the gaps.
class ZombieController : public BaseController {
public:
    void Setup(int initZombieCount, engine::Vec2 initMapPos) override;
    void Clear() override;
    float ChopX(float dtTime) override;
    int CountZombie() const override;
    int GetZomForce(const BasePlayerObject* zom) const override;
    void FreeZombie() override;
    void ProcessJump(int dtTimeStep) override;
    void SignalStuck(int stuckStep) override;
    void SignalGainZombie(engine::Vec2 mapPos) override;
    void SignalKillZombie(BasePlayerObject* zomObject) override;
    BasePlayerObject* GetHeadZombie() const override;

    virtual void InitAlignX();
    /// A new member in the first free slot of the fill order; null when the horde is full.
    virtual ZombieObject* NewInstanseZombieObject(engine::Vec2 mapPos);
    /// The lowest and the highest slot in use, or -1.
    virtual int GetHeadZombieIdx() const;
    virtual int GetLastZombieIdx() const;
    /// When some member is ahead of the head, everyone moves up one place and the head goes last.
    virtual void ChangeLeader();
    /// Removes whoever is left behind or has fallen. In a run the members see to that themselves.
    virtual void KillOutBoundZombie();

    /// The members, as pointers in slot order. Slots may be emptied while it is walked.
    OccupiedSlots Members() const { return OccupiedSlots(m_zombies); }
    ZombieObject* GetLastZombie() const;
    /// Lifts the member in that slot, or every member, out of the ground.
    void FixZombieInGround(int i);
    void FixZombieInGround();
    /// Marks the first and the last member, and in a large horde those of the rest whose jumps are heard.
    void DetectStartAndLastZombieInList();
    /// Collects the members that are marked neither first nor last.
    void DectectExtantZombie();

protected:
    /// A member of this horde's kind from the pools; may be null.
    virtual ZombieObject* TakeMember();
    virtual bool ArrivalsAreHeard() const { return true; }

    /// Null when the horde is empty.
    ZombieObject* Head() const;
    /// The anchored x at which `member` belongs.
    static float PlaceOf(const ZombieObject& member, const ZombieObject& head);
    /// The extra speed, in world units a second, that draws `member` to an anchored x.
    static float PullTowards(const ZombieObject& member, float x);
    /// Hurries a newcomer to its place. True once it has come within `tolerance` pixels of that.
    static bool RunIn(ZombieObject& member, float place, float tolerance);

    std::array<ZombieObject*, GameDefines::MAX_ZOMBIES> m_zombies{};

private:
    static constexpr int DELAY_LINE_TICKS = 1000;

    int FreeUnitId() const;
    /// Every so-manieth follower voices its jump.
    int JumpSoundSpacing() const;
    bool WasTapped(int slot, int ticks) const;
    void StackMembers() const;

    /// The slots in the order in which new members take them.
    std::array<int, GameDefines::MAX_ZOMBIES> m_zombieAlignX{};
    /// The delay line: bit k is the state of the tap k ticks ago.
    std::bitset<DELAY_LINE_TICKS> m_jumpStatus;
    std::vector<ZombieObject*> zombieObjects;
};
