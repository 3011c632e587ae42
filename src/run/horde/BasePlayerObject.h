#pragma once

#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/physics/Physics.h"
#include "foundation/defines/GameEnums.h"
#include "run/BaseObject.h"
#include "run/horde/Encounter.h"
#include "run/horde/JumpArc.h"

class BombObject;
class HumanObject;
class MovingCar;
class VehicleObject;

/// A runner of the horde, in whatever form: its body, its jump, and the frame in which its contacts are handled. A form
/// says what each thing that it touches does to it by overriding the `Touch` hooks.
class BasePlayerObject : public BaseObject {
public:
    /// It is the head of the horde.
    bool isLeader = false;
    /// It is the last, or the first, as marked by `ZombieController::DetectStartAndLastZombieInList`.
    bool isLaster = false;
    bool isLeaderInList = false;
    /// Its next take-off is heard.
    bool isAllowPlaySound = false;
    int Level = 0;

    /// The form that it belongs to.
    BonusType Type() const { return m_type; }
    engine::RigidBody& rigidbody2D();
    bool isJumping() const { return m_bJumping; }
    void SetIsJumping(bool jumping);

    /// Follows the jump's arc and moves by the body's velocity.
    void OnGameStep(float dtTime) override;

    /// Readies a pooled runner: on its feet, free to move, and not the leader.
    virtual void Init();
    /// Does nothing unless it is jumping.
    virtual void EndJump();
    /// The jump under way can no longer be lengthened.
    virtual void BreakJump() { m_canKeepJump = false; }
    /// Jumps, or lengthens the jump. True when the tap stays pending for the next step.
    virtual bool DoJump() { return true; }
    /// Sets the horizontal speed of a runner that is being pushed back.
    virtual void SolveStuck();
    /// Whether it has reached its place in the formation.
    virtual bool isSpawnDone() const { return true; }
    virtual void SetIsSpawnDone(bool /*done*/) {}
    /// The run has just lifted it out of the ground.
    virtual void SolveInGround();

    /// The speed of the run, in world units a second like every velocity.
    static float RunSpeed();
    void SetSpeedX(float speed);
    /// The same, unless it is being pushed back or has stalled in the air; then it is freed instead.
    void Drive(float speed);
    /// Takes its weight and its velocity away, for a controller that places it by hand.
    void Hover();
    void ResetGravityScale();

    /// The first ground, obstacle or racing vehicle that its rectangle meets within `vecX` map units when raised by
    /// `padY`; may be null.
    BaseObject* FindFrontObject(float padY, float vecX);
    /// Throws a rising runner up and over the edge that it has caught.
    void SolveLiftJump(const BaseObject& baseObject);
    bool IsInLeftSide(const BaseObject& target) const;
    bool IsInTopSide(const BaseObject& target) const;

protected:
    /// Map y below which a runner has fallen into a hole.
    static constexpr float FALLEN_Y = -4.5F;

    /// Without an arc of its own, a jump covers the same ground at every speed.
    explicit BasePlayerObject(BonusType type, std::optional<JumpArc> arc = {}) : m_type(type), m_arc(arc) {}

    /// The upgrade level of its form, from -1 to 3.
    int BonusLevel() const;
    bool StandsOnGround() const;
    /// The ground, the obstacles and the racing vehicles.
    static engine::LayerMask SolidLayers();

    /// Begins an arc from where it is.
    void TakeOff();
    /// The tap has been held since the take-off, and not yet for too long.
    bool IsJumpGrowing() const { return m_bJumping && m_canKeepJump && m_jumpTime < HOLD_LIMIT; }
    /// `DoJump` in mid-jump: a held tap stretches the arc; a new one is dropped when early, and waits when late.
    bool HoldJump();
    /// Moves the jump on and sets the vertical velocity that keeps the runner on its arc.
    void FollowArc(float dtTime);
    /// The map y at which the jump has the runner now.
    virtual float ArcHeight();
    void MoveByVelocity(float dtTime);
    void CountJump() const;
    /// Up and forward, over an edge.
    void Hop();

    /// A runner taken from the pools again touches nothing yet.
    void OnEnable() override { m_heldBy.clear(); }
    /// Sorts the contact to a hook, and then ends a jump under way.
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;
    /// By default, not what another runner has removed earlier in the step.
    virtual bool Heeds(const engine::Collider& other) const { return other.IsRunning(); }
    /// By default a jump against a wall stops dead. `ground` may be null.
    virtual void TouchGround(BaseObject* ground, const Encounter& how);
    /// By default the human is caught in the name of the form.
    virtual void TouchHuman(HumanObject& human);
    virtual void TouchParked(VehicleObject& /*vehicle*/, const Encounter& /*how*/) {}
    virtual void TouchRacing(MovingCar& /*car*/, const Encounter& /*how*/) {}
    virtual void TouchBomb(BombObject& /*bomb*/, const Encounter& /*how*/) {}
    /// False for those that float: their contacts leave their flight alone.
    virtual bool LandsOnContact() const { return true; }

    bool m_canKeepJump = false;
    bool m_bJumping = false;
    float m_maxYJump = 0;
    float m_trackBeginJumpTime = 0;
    /// Seconds since the take-off.
    float m_jumpTime = 0;
    float m_beginJumpY = 0;
    /// Seconds by which holding has stretched the arc.
    float m_releaseJumpTime = 0;

private:
    /// Seconds into a jump for which a held tap lengthens it.
    static constexpr float HOLD_LIMIT = 0.45F;

    void Touch(Met kind, engine::Object& other, BaseObject* target, const Encounter& how);
    void Land(const BaseObject* target, const Encounter& how);
    void StepOnto(const BaseObject& ground, engine::Vec2 normal);
    /// Gives back the forward speed that the physics took in this step, unless a parked vehicle took it.
    void KeepPace();
    /// A parked vehicle that it ran into from the front stands, and it still touches it.
    bool IsHeldBack() const;

    const BonusType m_type;
    const std::optional<JumpArc> m_arc;
    engine::RigidBody* m_rigidbody2D = nullptr;
    /// What `SetSpeedX` last asked for, before the physics had its say.
    float m_wantedSpeedX = 0;
    /// The solid colliders of the parked vehicles that it has run into from the front, until the contact ends.
    std::vector<engine::Weak<const engine::Collider>> m_heldBy;
};
