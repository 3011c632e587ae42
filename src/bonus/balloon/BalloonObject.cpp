/*
 * Moves one balloon of the horde and handles what it touches. A jump makes it dip and rise again:
 * DoJump restarts the arc, and OnGameStep turns the arc's height into a velocity, keeps it between
 * floor and ceiling and plays the sounds. m_jumpTime says where on the arc it is, and prevYPos
 * holds the height that the next step compares with.
 */
#include "bonus/balloon/BalloonObject.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "foundation/core/LoggerUtils.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "world/obstacles/BombObject.h"

using namespace engine;
using namespace Outcomes;

namespace {

// In map units.
constexpr float CEILING = 2.5F;
constexpr float FLOOR_REACH = 0.1F;

constexpr int MAGNET_LEVEL = 2;

}  // namespace

void BalloonObject::Describe(TypeInfo& type) {
    FormMember::Describe(type);
    type.Field("lvl2Radar", &BalloonObject::lvl2Radar);
}

void BalloonObject::Setup(int alignIdx, int unitId) {
    m_zoombieID = Random::Range(0, VOICES);
    WearSkin(unitId, *dataBinding);
    FormMember::Setup(alignIdx, unitId);
    Hover();
    m_bInAir = false;
    dataBinding->IsBalloon = true;
    dataBinding->BalloonUp = true;
    ShowFromLevel(*lvl2Radar, MAGNET_LEVEL);
    prevYPos = NO_HEIGHT;
    flyStatus = FlyStatus::NONE;
    m_beginJumpY = m_mapPos.y;
}

void BalloonObject::OnGameStep(float dtTime) {
    const Gameplay& run = *Gameplay::Instance();
    m_jumpTime += dtTime;
    float height = ArcHeight();
    // Gets the height before clamping, so an arc beyond the limits still shows its true direction.
    Announce(height);
    // Changes only the time, so this step stays at 0 and the rise begins with the next one.
    if (height < 0) EndJump();
    if (height > CEILING) flyStatus = FlyStatus::NONE;
    height = std::clamp(height, 0.0F, CEILING);

    float& rise = rigidbody2D().velocity.y;
    // The speed that covers the gap in one step: from 1.0 to 1.2 in 0.02 seconds is 10 map units a
    // second, then scaled to world units.
    rise = (height - m_mapPos.y) / dtTime * run.GameUnitScaled();
    if (IsHtttedDown()) {
        SolveInGround();
        // On a floor it may rise but not sink further.
        rise = std::max(rise, 0.0F);
    } else {
        prevYPos = height;
    }
    MoveByVelocity(dtTime);
    SetMapPos({m_mapPos.x, std::clamp(m_mapPos.y, 0.0F, CEILING)});
    KillOutBound();

    if (!run.isEndBonus) return;
    dataBinding->BalloonDown = true;
    dataBinding->IsBalloon = false;
}

// Sounds only at a change of direction. A rise is announced only after a fall, so leaving the
// ceiling state upwards is silent.
void BalloonObject::Announce(float height) {
    if (height < prevYPos && flyStatus != FlyStatus::DOWN) {
        flyStatus = FlyStatus::DOWN;
        if (isAllowPlaySound) Play(Sound::Balloon_Tap);
    } else if (height > prevYPos && flyStatus == FlyStatus::DOWN) {
        flyStatus = FlyStatus::UP;
        if (isAllowPlaySound) Play(Sound::Balloon_Up);
    }
}

bool BalloonObject::DoJump() {
    m_jumpTime = 0;
    // Starts from the present height, so a jump in mid-air begins a new dip there.
    m_beginJumpY = prevYPos = m_mapPos.y;
    return true;
}

void BalloonObject::EndJump() {
    // Skips from the falling half to the mirrored moment of the rising half: with a duration of 1,
    // 0.3 becomes 0.7, while 0.8 stays. Repeated calls never turn time back.
    m_jumpTime = std::max(m_jumpTime, DIP.Duration() - m_jumpTime);
}

void BalloonObject::SolveInGround() {
    EndJump();
    prevYPos = m_mapPos.y;
}

bool BalloonObject::IsHtttedDown() const {
    const float reach = FLOOR_REACH * Gameplay::Instance()->GameUnitScaled();
    const LayerMask floors = PhysicsLayer::Mask({"Ground", "Obstacle"});
    return static_cast<bool>(Physics::Raycast(Owner().WorldPosition(), {0, -1}, reach, floors));
}

void BalloonObject::TouchHuman(HumanObject& human) {
    LoggerUtils::Log(Owner().name);
    FormMember::TouchHuman(human);
}

void BalloonObject::TouchRacing(MovingCar& car, const Encounter& how) {
    // The front test comes first, so a touch from elsewhere does not turn the car to coins.
    if (!how.front || TurnsToCoins(car)) return;
    // The cause of death is taken from the car before Crash can change it.
    DieAtOnce(DeathBy(car));
    Crash(car);
    CountFlip(car, Type());
}

void BalloonObject::TouchBomb(BombObject& bomb, const Encounter& /*how*/) {
    if (TurnsToCoins(bomb)) return;
    bomb.Explosion();
    // Counted only when DieAtOnce answers true; the bomb explodes either way.
    if (DieAtOnce(DeathReason::Bomb)) CountBomb(Type());
}
