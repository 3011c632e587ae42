#include "playtest/Autopilot.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/defines/GameDefines.h"
#include "playtest/Driver.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/horde/ZombieObject.h"
#include "run/level/LevelStreamer.h"
#include "run/step/WorldScroll.h"
#include "world/coins/DiamondObject.h"
#include "world/ground/FirstGroundTiles.h"
#include "world/ground/GroundBufferObject.h"
#include "world/ground/GroundTransition.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

/// What a player learns about a form.
struct FormTraits {
    BonusType type;
    JumpPlanner::Arc arc;
    /// Parked vehicles give way to a single member.
    bool smashes = false;
    /// Bombs and racing vehicles do it no harm.
    bool isUnhurt = false;
};

namespace {

/// The wave and the balloons are missing: they get along best without a touch.
constexpr std::array FORMS{
    FormTraits{BonusType::None, {6, 0.6F}},
    FormTraits{BonusType::Ninja, {5.5F, 0.6F}},
    FormTraits{BonusType::GiantZ, {8, 0.5F}, true},
    FormTraits{BonusType::Dragon, {4, 0.5F}},
    FormTraits{BonusType::Quarterback, {5, 0.5F}, true, true},
    FormTraits{BonusType::GoldZ, {5, 0.5F}, true, true},
    FormTraits{BonusType::RiderZ, {5, 0.6F}},
};

/// A member's body, about its feet.
constexpr Rect BODY{{-0.25F, 0}, {0.25F, 0.55F}};
/// A bomb's ball, about its map position.
constexpr Rect BOMB{{-0.22F, 0}, {0.22F, 0.52F}};
/// Less than they really have, to be sure of them.
constexpr float COIN_REACH = 0.14F;
constexpr float PICKUP_REACH = 0.15F;

// In coins.
constexpr float HUMAN_WORTH = 10;
constexpr float VEHICLE_WORTH = 15;
constexpr float PICKUP_WORTH = 20;
constexpr float FOLLOWER_COST = 600;

constexpr int FRAMES_BETWEEN_LOOKS = 12;
/// Seconds of being blocked after which it gives up pushing and tries to get over.
constexpr float PATIENCE = 0.5F;

/// Where the feet are while the body touches `area`.
Rect Touching(const Rect& area) {
    return {area.min - BODY.max, area.max - BODY.min};
}

/// What a form or a flip has wrecked no longer is.
bool IsSolid(const Object& object) {
    return object.Require<Collider>().IsEnabled();
}

}  // namespace

void Autopilot::Attach(Driver& driver) {
    driver.beforeFrame.Add([this] { Decide(); });
}

void Autopilot::Decide() {
    if (m_holding > 0) {
        if (--m_holding == 0) Input::SendRelease();
        return;
    }
    const Gameplay* run = Gameplay::Instance();
    if (!m_enabled || !run || !run->IsPlaying() || run->IsBusing()) return;
    const BasePlayerObject* head = run->GetHeadZombie();
    const auto* form = std::ranges::find(FORMS, run->currentBonusType(), &FormTraits::type);
    if (!head || form == FORMS.end()) return;
    if (head->isJumping() || !run->IsInGround(head->Owner().position, head->Owner().size.x / 2)) {
        m_resting = 0;
        return;
    }
    if (run->Parts().scroll.m_stuckFactor > PATIENCE) return Press(JumpPlanner::LONGEST_HOLD);
    if (m_resting-- > 0) return;

    Survey(*run, *form);
    const JumpPlanner::Plan plan = m_planner.Solve();
    if (plan.pressIn == 0) Press(plan.holdFrames);
    m_resting = plan.pressIn < 0 ? FRAMES_BETWEEN_LOOKS : std::min(plan.pressIn / 2, FRAMES_BETWEEN_LOOKS);
}

void Autopilot::Press(int frames) {
    Input::SendPress(Screen::Size() * Vec2{0.5F, 0.2F});
    m_holding = frames;
}

void Autopilot::Survey(const Gameplay& run, const FormTraits& form) {
    const BasePlayerObject& head = *run.GetHeadZombie();
    const std::vector<BaseObject*>& objects = run.Parts().scroll.m_activeObjects;
    m_headX = head.mapPos().x;
    m_hordeLength = 0;
    float followerLag = 0;
    for (const BaseObject* object : objects) {
        const auto* member = dynamic_cast<const ZombieObject*>(object);
        if (!member || member == &head) continue;
        // A member jumps as late as its slot says, also when it is not as far behind as that.
        const float behind = m_headX - member->mapPos().x;
        m_hordeLength = std::max(m_hordeLength, behind);
        followerLag =
            std::max(followerLag, static_cast<float>(member->alignIdx()) * GameDefines::ZOMBIE_ALIGN_DIST - behind);
    }
    m_planner.Begin(run.GetCurrenMoveXSpeed(), form.arc, followerLag);
    SurveyTerrain(run);
    for (const BaseObject* object : objects) {
        if (object->Owner().IsActive()) SurveyObject(*object, run, form);
    }
}

void Autopilot::SurveyTerrain(const Gameplay& run) {
    const auto addFloor = [&](float x, float width, float top) {
        // A platform that is still down will be up in time.
        m_planner.AddFloor(x - m_headX, x + width - m_headX,
                           top < 0 ? std::max(top + GroundBufferObject::RISE, 0.0F) : top);
    };
    const auto addGround = [&](const GroundObject& ground) {
        const Vec2 corner = ground.Owner().position / GameDefines::GAME_UNIT;
        if (ground.Owner().IsActive()) addFloor(corner.x, ground.Owner().size.x / GameDefines::GAME_UNIT, corner.y);
    };
    const LevelStreamer& streamer = run.Parts().streamer;
    for (const GroundObject* ground : run.Parts().scroll.m_activeGroundObjets) addGround(*ground);
    for (const GroundObject* strip : streamer.firstGroundTiles) addGround(*strip);
    addGround(*streamer.m_groundTransition);

    // At speed one jump reaches further than the street is built.
    const LevelConfig& level = streamer.m_workingLevelConfig;
    const float levelX = streamer.BuiltUntil() - static_cast<float>(streamer.m_levelSubStep);
    for (const PlacementObjectInfo& block : level.PlacementObjects) {
        if (block.ObjectType != ObjectType::Ground || block.MapX < streamer.m_levelSubStep) continue;
        addFloor(levelX + static_cast<float>(block.MapX), block.SizeX,
                 static_cast<float>(block.MapY) * GameDefines::HEIGHT_PAD);
    }
    addFloor(levelX + static_cast<float>(level.HeightMap.size()), 2 * GameDefines::TUNNEL_WIDTH, 0);
}

void Autopilot::SurveyObject(const BaseObject& object, const Gameplay& run, const FormTraits& form) {
    const std::string& tag = object.Owner().tag;
    const Vec2 at = object.mapPos() - Vec2{m_headX, 0};
    const Rect box{at, at + object.Owner().size / GameDefines::GAME_UNIT};
    const auto addPrize = [&](float reach, float worth) {
        m_planner.AddPrize(at.x, at.y - reach - BODY.max.y, at.y + reach, worth, /*isSolid=*/false);
    };
    if (tag == "Diamond") {
        if (!static_cast<const DiamondObject&>(object).HasGone()) addPrize(COIN_REACH, 1);
    } else if (tag == "Bonus") {
        addPrize(PICKUP_REACH, PICKUP_WORTH);
    } else if (tag == "Human" && IsSolid(object.Owner())) {
        m_planner.AddPrize(at.x - BODY.Width(), at.y - BODY.max.y, box.max.y, HUMAN_WORTH, /*isSolid=*/true);
    } else if (tag == "Car" && IsSolid(object.Owner())) {
        const Rect solid = Touching(box);
        if (form.smashes || run.CountZombie() >= static_cast<const VehicleObject&>(object).maxValue()) {
            m_planner.AddPrize(solid.min.x, solid.min.y, solid.max.y, VEHICLE_WORTH, /*isSolid=*/true);
            m_planner.AddRisk({{solid.min.x, box.min.y + BODY.max.y}, solid.max}, FOLLOWER_COST);
        } else {
            m_planner.AddFloor(solid.min.x, box.max.x, box.max.y);
        }
    } else if (tag == "Bomb" && !form.isUnhurt) {
        m_planner.AddHazard(Touching({at + BOMB.min, at + BOMB.max}));
    } else if (tag == "Moving" && !form.isUnhurt && IsSolid(object.Owner())) {
        // One that waits sets off when the head is this far from it.
        constexpr float STARTING_DISTANCE = 9.5F;
        const bool waits = static_cast<const MovingCar&>(object).IsStandby();
        const Vec2 delay{waits ? std::max(at.x - STARTING_DISTANCE, 0.0F) * MovingCar::SPEED_SHARE : 0, 0};
        const Rect deadly = Touching({box.min + delay, box.max + delay});
        m_planner.AddHazard(deadly, MovingCar::SPEED_SHARE);
        // It comes to meet the followers, who take off where the head did.
        const Vec2 earlier{m_hordeLength * MovingCar::SPEED_SHARE, 0};
        m_planner.AddRisk({deadly.min - earlier, deadly.max}, FOLLOWER_COST, MovingCar::SPEED_SHARE);
    }
}
