#include "run/horde/BasePlayerObject.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "shell/camera/ResolutionManager.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

namespace {

// Times within a jump, in seconds.
/// A step no longer than this leaves a jump where it is.
constexpr float SHORTEST_JUMP_STEP = 0.01F;
/// The stretch of an arc after a bare tap, and its growth for each second of holding.
constexpr float TAP_STRETCH = 0.01F;
constexpr float STRETCH_PER_HOLD = 1.1F;
constexpr float LONG_JUMP_STRETCH = 0.4F;
/// Until then, touching what it stood on does not end the jump.
constexpr float TAKE_OFF_GRACE = 0.1F;
/// Until then it counts as rising: being lifted does not end the jump, and a wall does not push it back.
constexpr float RISING_TIME = 0.4F;

/// In pixels: how far below a top the feet may be and still be on it.
constexpr float ROOF_TOLERANCE = 12;
/// In world units a second.
constexpr float FASTEST_RISE_AT_CONTACT = 360;
constexpr float PUSHED_BACK_SPEED = -0.001F;
constexpr float STALLED_SPEED = 0.01F;
/// In map units a second.
constexpr float FASTEST_BOUNCE = 2;
constexpr float HOP_RISE = 3;
/// Shares of the run speed.
constexpr float HOP_PACE = 1.5F;
constexpr float STUCK_PACE = 0.5F;

float Unit() {
    return Gameplay::Instance()->GameUnitScaled();
}

/// A vehicle at full speed closes in by more than a body's radius in one step, so that the runner's feet are already
/// past its edge. The direction of the contact still tells that it was head-on.
bool IsHeadOn(Met kind, Vec2 normal) {
    constexpr float LEVEL = -0.99F;
    return (kind == Met::Parked || kind == Met::Racing) && normal.x < LEVEL;
}

/// Where two pieces of street meet, the rounded corner of the second kicks a runner up and slows it.
bool IsTripping(float mapY, float rise) {
    constexpr float ON_A_LANE = 0.01F;
    return rise > 0 && rise < HOP_RISE * Unit() && std::abs(std::remainder(mapY, GameDefines::HEIGHT_PAD)) < ON_A_LANE;
}

}  // namespace

RigidBody& BasePlayerObject::rigidbody2D() {
    if (!m_rigidbody2D) m_rigidbody2D = &Owner().Require<RigidBody>();
    return *m_rigidbody2D;
}

void BasePlayerObject::Init() {
    m_canKeepJump = m_bJumping = isLeader = false;
    m_trackBeginJumpTime = m_jumpTime = m_releaseJumpTime = m_wantedSpeedX = 0;
    // The menu holds its horde still, and puts it back like that whenever it builds another.
    rigidbody2D().frozen = false;
    ResetGravityScale();
}

int BasePlayerObject::BonusLevel() const {
    return Gameplay::Instance()->GetBonusLevel(m_type);
}

float BasePlayerObject::RunSpeed() {
    return Gameplay::Instance()->GetCurrenMoveXSpeed() * Unit();
}

// Moving.

void BasePlayerObject::OnGameStep(float dtTime) {
    FollowArc(dtTime);
    if (!m_bJumping && IsTripping(m_mapPos.y, rigidbody2D().velocity.y)) {
        rigidbody2D().velocity.y = 0;
        KeepPace();
    }
    MoveByVelocity(dtTime);
}

void BasePlayerObject::MoveByVelocity(float dtTime) {
    SetMapPos(m_mapPos + rigidbody2D().velocity * dtTime / Unit());
}

void BasePlayerObject::SetSpeedX(float speed) {
    rigidbody2D().velocity.x = m_wantedSpeedX = speed;
}

void BasePlayerObject::Drive(float speed) {
    Vec2& velocity = rigidbody2D().velocity;
    if (velocity.x < PUSHED_BACK_SPEED) {
        SolveStuck();
    } else if (m_bJumping && glm::length(velocity) < STALLED_SPEED) {
        velocity = {0, -Unit()};
    } else {
        SetSpeedX(speed);
    }
}

void BasePlayerObject::Hover() {
    rigidbody2D().gravityScale = 0;
    rigidbody2D().velocity = Vec2{m_wantedSpeedX = 0};
}

void BasePlayerObject::ResetGravityScale() {
    rigidbody2D().gravityScale = Unit();
}

void BasePlayerObject::SolveStuck() {
    // In map units. The box is raised so that it misses the ground under the feet.
    constexpr float RAISE = 0.1F;
    constexpr float REACH = 0.2F;
    const bool isBlocked = FindFrontObject(RAISE, REACH) != nullptr;
    if (isBlocked && m_bJumping && rigidbody2D().velocity.y >= 0 && m_jumpTime < RISING_TIME) {
        SetSpeedX(0);
        return;
    }
    const bool backsOff = isBlocked && ResolutionManager::orient() == ResolutionManager::LANDSCAPE;
    SetSpeedX((backsOff ? -STUCK_PACE : STUCK_PACE) * RunSpeed());
}

void BasePlayerObject::SolveInGround() {
    if (!m_bJumping) {
        rigidbody2D().velocity.y = std::max(rigidbody2D().velocity.y, 0.0F);
    } else if (m_jumpTime > RISING_TIME) {
        EndJump();
    }
}

void BasePlayerObject::SolveLiftJump(const BaseObject& baseObject) {
    const Vec2 edge = baseObject.mapPos();
    if (m_mapPos.x < edge.x && edge.y < m_mapPos.y && rigidbody2D().velocity.y > 0) Hop();
}

void BasePlayerObject::Hop() {
    rigidbody2D().velocity = {HOP_PACE * RunSpeed(), HOP_RISE * Unit()};
}

// Jumping.

void BasePlayerObject::SetIsJumping(bool jumping) {
    m_bJumping = jumping;
    if (jumping) m_maxYJump = m_mapPos.y;
}

bool BasePlayerObject::StandsOnGround() const {
    return Gameplay::Instance()->IsInGround(Owner().position, Owner().size.x / 2);
}

void BasePlayerObject::TakeOff() {
    SetIsJumping(true);
    m_canKeepJump = true;
    m_releaseJumpTime = TAP_STRETCH;
    m_jumpTime = 0;
    m_trackBeginJumpTime = Time::FixedNow();
    m_beginJumpY = m_mapPos.y;
    rigidbody2D().gravityScale = 0;
}

bool BasePlayerObject::HoldJump() {
    if (!IsJumpGrowing()) return m_jumpTime >= HOLD_LIMIT && !m_canKeepJump;
    m_releaseJumpTime = m_jumpTime * STRETCH_PER_HOLD;
    return true;
}

void BasePlayerObject::FollowArc(float dtTime) {
    if (!m_bJumping || dtTime <= SHORTEST_JUMP_STEP) return;
    m_jumpTime += dtTime;
    rigidbody2D().velocity.y = (ArcHeight() - m_mapPos.y) / dtTime * Unit();
    m_maxYJump = std::max(m_maxYJump, m_mapPos.y);
}

float BasePlayerObject::ArcHeight() {
    if (m_arc) return m_beginJumpY + m_arc->HeightAt(m_jumpTime, m_releaseJumpTime);
    constexpr float LOWEST_PEAK = 1.1F;
    const float speed = Gameplay::Instance()->GetCurrenMoveXSpeed();
    return m_beginJumpY + JumpArc{2 * speed, 2 * (m_releaseJumpTime + LOWEST_PEAK) / speed}.HeightAt(m_jumpTime);
}

void BasePlayerObject::EndJump() {
    if (!std::exchange(m_bJumping, false)) return;
    ResetGravityScale();
    PlayDefaultAnim(false);
    if (isLeader) CountJump();
}

void BasePlayerObject::CountJump() const {
    Gameplay::Instance()->StatisticJump(m_releaseJumpTime > LONG_JUMP_STRETCH);
}

// Looking about.

LayerMask BasePlayerObject::SolidLayers() {
    return PhysicsLayer::Mask({"Ground", "Obstacle", "Moving"});
}

BaseObject* BasePlayerObject::FindFrontObject(float padY, float vecX) {
    const Rect rect = Owner().LocalRect();
    const float canvasScale = Gameplay::Instance()->CanvasScale();
    const Vec2 center = Owner().WorldPosition() + rect.Center() / canvasScale + Vec2{0, padY * Unit()};
    const CastHit hit = Physics::BoxCast(center, rect.Size() / canvasScale, {1, 0}, vecX * Unit(), SolidLayers());
    return hit ? hit.collider->Owner().Get<BaseObject>() : nullptr;
}

bool BasePlayerObject::IsInLeftSide(const BaseObject& target) const {
    return Owner().position.x < target.AnchoredRect().min.x;
}

bool BasePlayerObject::IsInTopSide(const BaseObject& target) const {
    return Owner().position.y > target.AnchoredRect().max.y - ROOF_TOLERANCE;
}

// Contacts.

void BasePlayerObject::OnContactBegin(const Contact& contact) {
    if (Heeds(contact.other)) {
        const Met kind = KindOf(contact.other);
        auto* target = contact.other.Owner().Get<BaseObject>();
        const Encounter how{.front = target && (IsInLeftSide(*target) || IsHeadOn(kind, contact.normal)),
                            .roof = target && IsInTopSide(*target),
                            .normal = contact.normal};
        if (kind == Met::Parked && how.front && !how.roof) m_heldBy.emplace_back(&contact.other);
        Touch(kind, contact.other.Owner(), target, how);
        if (IsRunning() && LandsOnContact()) Land(target, how);
        if (kind == Met::Ground && target && !m_bJumping) StepOnto(*target, contact.normal);
    }
    // The physics has stopped it against something that is now gone, and the whole street would stand for a frame.
    if (IsRunning() && !contact.other.IsRunning()) KeepPace();
}

/// Street joins and removed obstacles slow a runner for no reason of the game's; a standing vehicle is a reason.
void BasePlayerObject::KeepPace() {
    if (IsHeldBack()) return;
    rigidbody2D().velocity.x = std::max(rigidbody2D().velocity.x, m_wantedSpeedX);
}

bool BasePlayerObject::IsHeldBack() const {
    return std::ranges::any_of(m_heldBy, [](const Collider* vehicle) { return vehicle && vehicle->IsRunning(); });
}

/// The physics leaves a landing runner as deep as it fell in its last step.
void BasePlayerObject::StepOnto(const BaseObject& ground, Vec2 normal) {
    constexpr float LEAST_UPRIGHT = 0.9F;
    constexpr float DEEPEST_LANDING = 30;
    const float top = ground.AnchoredRect().max.y;
    if (normal.y < LEAST_UPRIGHT || std::abs(top - Owner().position.y) > DEEPEST_LANDING) return;
    SetMapPos({m_mapPos.x, std::max(m_mapPos.y, top / GameDefines::GAME_UNIT)});
    rigidbody2D().velocity.y = 0;
    KeepPace();
}

void BasePlayerObject::Touch(Met kind, Object& other, BaseObject* target, const Encounter& how) {
    switch (kind) {
        case Met::Ground: TouchGround(target, how); break;
        case Met::Human: TouchHuman(other.Require<HumanObject>()); break;
        case Met::Parked: TouchParked(other.Require<VehicleObject>(), how); break;
        case Met::Racing: TouchRacing(other.Require<MovingCar>(), how); break;
        case Met::Bomb: TouchBomb(other.Require<BombObject>(), how); break;
        case Met::Other: break;
    }
}

void BasePlayerObject::TouchGround(BaseObject* /*ground*/, const Encounter& how) {
    if (m_bJumping && how.front) rigidbody2D().velocity = Vec2{0};
}

void BasePlayerObject::TouchHuman(HumanObject& human) {
    human.deadByBonus = m_type;
    human.Kill(nullptr);
}

void BasePlayerObject::Land(const BaseObject* target, const Encounter& how) {
    if (m_bJumping && target) {
        if (how.roof && m_jumpTime < TAKE_OFF_GRACE) return;
        rigidbody2D().velocity.y = std::min(rigidbody2D().velocity.y, FASTEST_RISE_AT_CONTACT);
        SolveLiftJump(*target);
    }
    EndJump();
}

void BasePlayerObject::OnContactEnd(const Contact& contact) {
    std::erase(m_heldBy, &contact.other);
    float& rise = rigidbody2D().velocity.y;
    if (m_bJumping || rise <= FASTEST_BOUNCE * Unit()) return;
    LoggerUtils::LogFormat("limitSpeedY {0} - {1} - {2} - {3}", contact.other.Tag(), contact.other.Owner().name,
                           rigidbody2D().velocity, m_bJumping);
    rise = FASTEST_BOUNCE * Unit();
}
