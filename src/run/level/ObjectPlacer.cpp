/*
 * Spawns pooled objects for a level's placements and sets them at their map positions. `Place`
 * picks a handler by kind, and that handler gives the object its position and size before starting
 * it. Bomb groups carry state from one call to the next: what is left of the present batch, and a
 * clock that now and then turns a group's first bomb into a pickup. In the tutorial the clock
 * drops nothing; pickups come from the map's own bonus placements, and each placement is reported
 * to the lessons. Where a spawn gives null, the object is left out and the run goes on.
 */
#include "run/level/ObjectPlacer.h"

#include "bonus/pickup/BonusObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "foundation/config/LevelConfig.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/forms/FormSwitcher.h"
#include "run/level/CollectableGroups.h"
#include "run/level/RunTutorial.h"
#include "shell/debug/UIPanelTestInfo.h"
#include "world/ground/GroundBufferObject.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/HoleObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

namespace {

// In map units, from a placement's bottom left corner.
constexpr float AIR_BOMB_HEIGHT = 1.12F;
constexpr float PLANE_HEIGHT = 1;
constexpr Vec2 COLUMN_MIDDLE{0.5F, 0};
constexpr Vec2 DROPPED_PICKUP{0.5F, 1.1F};
constexpr Vec2 TUTORIAL_PICKUP{0.5F, 0.75F};

/// The members of a group stand evenly from the middle of its first column to that of its last.
float SpreadX(const PlacementObjectInfo& group, int member) {
    // A lone member has share 0 and stands in the first column, which also avoids a division by
    // zero. Four members over two columns stand at 0.5, 0.83, 1.17 and 1.5.
    const float share = group.Count > 1 ? static_cast<float>(member) / static_cast<float>(group.Count - 1) : 0;
    return COLUMN_MIDDLE.x + (group.SizeX - 1) * share;
}

}  // namespace

void ObjectPlacer::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("amountBombInGround", &ObjectPlacer::amountBombInGround)
        .Field("amountBombInAir", &ObjectPlacer::amountBombInAir);
}

// The two classes named here come in several skins, so their pool is picked by skin; the others
// have one pool per class name. A missing pool is logged and gives null, which the caller has to
// check.
Object* ObjectPlacer::SpawnGameObject(std::string_view className) const {
    const bool hasSkins = className == "ZombieObject" || className == "HumanObject";
    Object* object = hasSkins ? GameObjectPreloader::SpawnGameObjectWithAnySkin(className)
                              : GameObjectPreloader::SpawnGameObject(className);
    if (object) {
        object->SetParent(&Run().objectHolder());
    } else {
        LoggerUtils::LogErrorFormat("no have [{0}] in preloads resource", className);
    }
    return object;
}

VehicleObject* ObjectPlacer::SpawnVehicleObject(int skinIdx) const {
    Object* object = GameObjectPreloader::SpawnGameObject(fmt::format("VehicleObject_{0}", skinIdx));
    if (!object) return nullptr;
    object->SetParent(&Run().objectHolder());
    return object->Get<VehicleObject>();
}

// What `Count` means depends on the kind: a number of members for humans and bombs, the car id for
// a vehicle, and the form's enum value for a bonus. `mapPos` is the placement's bottom left
// corner, to which the handlers add their own offsets.
void ObjectPlacer::Place(const PlacementObjectInfo& placement, Vec2 mapPos) {
    const Vec2 size{placement.SizeX, placement.SizeY};
    switch (placement.ObjectType) {
        using enum ObjectType;
        case Hole: PlaceHole(mapPos, size); break;
        case Ground: PlaceGround(mapPos, size); break;
        case Vehicle: PlaceVehicle(placement.Count, mapPos); break;
        case Human: PlaceHumans(placement, mapPos); break;
        case Bomb: PlaceBombs(placement, mapPos); break;
        case Diamond: Parts().groups.CreateGoldGroup(CollectableGroups::LAYOUT, mapPos + COLUMN_MIDDLE, -1); break;
        case CarRace: PlaceRace(mapPos, size, /*isPlane=*/false); break;
        case PlaneRace: PlaceRace(mapPos, size, /*isPlane=*/true); break;
        // Outside the tutorial a bonus placement yields nothing, since pickups then come from
        // `PlaceBombs`.
        case Bonus:
            if (Run().m_bTutorialMode) PlacePickup(BonusType{placement.Count}, mapPos + TUTORIAL_PICKUP);
            break;
        default: break;
    }
    // Told last, so that a lesson's hint appears once its object has been placed.
    if (Run().m_bTutorialMode) Parts().tutorial.OnPlaced(placement.ObjectType);
}

void ObjectPlacer::PlaceHole(Vec2 mapPos, Vec2 size) const {
    auto* hole = Run().SpawnGameObject<HoleObject>();
    if (!hole) return;
    hole->SetMapPos(mapPos);
    hole->SetSize(size);
    hole->Setup();
}

void ObjectPlacer::PlaceGround(Vec2 mapPos, Vec2 size) const {
    // A height of exactly 0 still counts as street; only a negative one takes the buffer kind.
    GroundObject* ground =
        mapPos.y >= 0 ? Run().SpawnGameObject<GroundObject>() : Run().SpawnGameObject<GroundBufferObject>();
    if (!ground) return;
    ground->SetMapPos(mapPos);
    ground->SetSize(size.x, size.y);
    ground->Setup();
}

void ObjectPlacer::PlaceVehicle(int carId, Vec2 mapPos) const {
    // Car ids count from 0 but the templates from 1, so car 3 is spawned from VehicleObject_4.
    VehicleObject* vehicle = SpawnVehicleObject(carId + 1);
    if (!vehicle) return;
    vehicle->SetMapPos(mapPos);
    vehicle->Setup(carId);
}

void ObjectPlacer::PlaceHumans(const PlacementObjectInfo& group, Vec2 mapPos) const {
    // One id is registered for the whole group before the loop, so that its members share it.
    const int groupId = Parts().groups.Register(group.Count);
    for (int i = 0; i < group.Count; ++i) {
        auto* human = Run().SpawnGameObject<HumanObject>();
        if (human) human->Setup(groupId, mapPos + Vec2{SpreadX(group, i), 0}, /*isVehicleHuman=*/false);
    }
}

// Places `Count` things in all: either that many bombs, or one pickup and a bomb for each other
// member. An empty group never uses up a drop that is due, since there is no bomb to replace.
void ObjectPlacer::PlaceBombs(const PlacementObjectInfo& group, Vec2 mapPos) {
    const bool drops = group.Count > 0 && IsDropDue();
    if (drops) {
        // The elapsed time must be read before `ScheduleNextDrop`, which sets the clock back to
        // now.
        if (auto* panel = UIPanelTestInfo::Existing()) panel->UpdateBonusTime(Time::Now() - timeGenerateBonus);
        ScheduleNextDrop();
        // The rest of the group rises with the pickup.
        mapPos += DROPPED_PICKUP;
        PlacePickup(DrawDroppedForm(), mapPos);
    }
    // The pickup stands in for member 0, so the bombs start at 1 and keep the spacing they would
    // have had in the full group.
    for (int i = drops ? 1 : 0; i < group.Count; ++i) {
        auto* bomb = Run().SpawnGameObject<BombObject>();
        if (!bomb) return;
        const bool isOnGround = DrawGroundBomb();
        bomb->EnableGroundBomb(isOnGround);
        // The offset is kept on the bomb as well as being added to its position. It has to be set
        // after the draw, as an air bomb hangs 1.12 units higher.
        bomb->offsetPos = {SpreadX(group, i), isOnGround ? 0 : AIR_BOMB_HEIGHT};
        bomb->SetMapPos(mapPos + bomb->offsetPos);
        bomb->Setup();
    }
}

void ObjectPlacer::PlaceRace(Vec2 mapPos, Vec2 size, bool isPlane) const {
    auto* car = Run().SpawnGameObject<MovingCar>();
    // The mover starts in the last column of its area: with a width of 10 that is 9 units right of
    // the placement's corner. A plane starts one unit higher than a car.
    if (car) car->SetMoveArea(mapPos + Vec2{size.x - 1, isPlane ? PLANE_HEIGHT : 0}, size, isPlane);
}

void ObjectPlacer::PlacePickup(BonusType form, Vec2 mapPos) const {
    auto* pickup = Run().SpawnGameObject<BonusObject>();
    if (!pickup) return;
    // The target is read anew for each pickup, so a change of mission shows from the next pickup
    // on. It overrides the form drawn for a drop as well as the one a map placement asks for.
    const BonusType wanted = MissionTargetManager::Instance()->CurrentMissionTarget()->bonusType;
    pickup->SetDropBonus(wanted != BonusType::None ? wanted : form);
    pickup->SetMapPos(mapPos);
}

void ObjectPlacer::RefillBombs() {
    numberBombGround = amountBombInGround;
    numberBombAir = amountBombInAir;
}

bool ObjectPlacer::DrawGroundBomb() {
    // A new batch starts only when both kinds are used up, so one kind running out does not refill
    // it.
    if (numberBombAir <= 0 && numberBombGround <= 0) RefillBombs();
    float groundPercent = 0;
    // With no ground bomb left the percentage stays 0. No draw from 1 upwards lies below that, so
    // an air bomb is taken, and the division by zero is avoided.
    if (numberBombGround > 0) {
        const float airToGround = static_cast<float>(numberBombAir) / static_cast<float>(numberBombGround);
        groundPercent = numberBombAir > 0 ? airToGround * 100 : 100;
    }
    const bool isOnGround = groundPercent > static_cast<float>(Random::Range(1, 101));
    --(isOnGround ? numberBombGround : numberBombAir);
    return isOnGround;
}

// Moves only the start of the wait and keeps its length, so a wait of 45 seconds begins again in
// full.
void ObjectPlacer::RestartDropClock() {
    timeGenerateBonus = Time::Now();
}

void ObjectPlacer::ScheduleNextDrop() {
    RestartDropClock();
    // Each drop draws its own wait of 30 to 50 seconds; the initial 45 holds only until the first
    // draw.
    timeToCreateTransformInMission = Random::Range(MIN_TIME_TO_CREATE_BONUS, MAX_TIME_TO_CREATE_BONUS);
}

// The tutorial and a mission that sets `bonusCheckMission` hold drops back but do not stop the
// clock. Unless it is restarted, a wait that ran out meanwhile makes the next bomb group drop at
// once.
bool ObjectPlacer::IsDropDue() const {
    return Time::Now() - timeGenerateBonus > timeToCreateTransformInMission && !Run().m_bTutorialMode &&
           Run().bonusCheckMission == BonusType::None;
}

BonusType ObjectPlacer::DrawDroppedForm() const {
    // The first entry is left out. It is the plain horde only once that has been upgraded.
    const std::vector<BonusType> forms = Parts().forms.UnlockedForms();
    // With fewer than two entries there is nothing to draw from, so Ninja is the fallback. The
    // upper bound is exclusive: three forms give index 1 or 2.
    return forms.size() < 2 ? BonusType::Ninja : forms[Random::Range(1, static_cast<int>(forms.size()))];
}
