#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "foundation/defines/GameEnums.h"
#include "run/RunParts.h"

class VehicleObject;
struct PlacementObjectInfo;

/// Turns a level's placements into objects from the pools. Now and then it drops a bonus pickup in place of a bomb.
class ObjectPlacer : public RunPart {
public:
    /// The seconds between two drops.
    static constexpr float MIN_TIME_TO_CREATE_BONUS = 30;
    static constexpr float MAX_TIME_TO_CREATE_BONUS = 50;
    static constexpr float TIME_TO_CREATE_TRANSFROM__IN_MISSION = 45;  // NOLINT(bugprone-reserved-identifier)
    static constexpr float TIME_CREATE_TRANSFORM_OFFSET = 20;

    /// The game time from which the next drop is counted, and the seconds until it is due.
    float timeGenerateBonus = 0;
    float timeToCreateTransformInMission = TIME_TO_CREATE_TRANSFROM__IN_MISSION;
    /// What is left of the present batch of bombs.
    int numberBombGround = 0;
    int numberBombAir = 0;

    static void Describe(engine::TypeInfo& type);

    void Place(const PlacementObjectInfo& placement, engine::Vec2 mapPos);
    /// Below the street it is a rising platform.
    void PlaceGround(engine::Vec2 mapPos, engine::Vec2 size) const;

    /// An active object of the pool for that class, under the holder; or null.
    engine::Object* SpawnGameObject(std::string_view className) const;
    /// Of the template with that number, from 1; or null.
    VehicleObject* SpawnVehicleObject(int skinIdx) const;

    void RefillBombs();
    /// Takes a bomb off the batch; true for one on the ground.
    bool DrawGroundBomb();
    void RestartDropClock();
    /// The same, with a new time to wait.
    void ScheduleNextDrop();

private:
    void PlaceHole(engine::Vec2 mapPos, engine::Vec2 size) const;
    void PlaceVehicle(int carId, engine::Vec2 mapPos) const;
    void PlaceHumans(const PlacementObjectInfo& group, engine::Vec2 mapPos) const;
    void PlaceBombs(const PlacementObjectInfo& group, engine::Vec2 mapPos);
    void PlaceRace(engine::Vec2 mapPos, engine::Vec2 size, bool isPlane) const;
    /// The mission target's form takes the place of `form`, when it names one.
    void PlacePickup(BonusType form, engine::Vec2 mapPos) const;
    bool IsDropDue() const;
    BonusType DrawDroppedForm() const;

    /// The bombs of each kind that make one batch.
    int amountBombInGround = 0;
    int amountBombInAir = 0;
};
