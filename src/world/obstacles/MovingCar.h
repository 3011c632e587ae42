#pragma once

#include "foundation/defines/GameEnums.h"
#include "world/obstacles/Vehicle.h"

struct VehicleClass;

namespace engine {
class BoxCollider;
struct ClipSet;
struct Rig;
class RigidBody;
}  // namespace engine

/// A racing car or a plane. It waits at the far end of its stretch until the horde enters that, and then comes at it.
/// Its map position is its bottom left corner.
class MovingCar : public Vehicle {
public:
    /// Its speed over the ground, as a share of the run's.
    static constexpr float SPEED_SHARE = 0.6F;

    static void Describe(engine::TypeInfo& type);

    /// Places it at `mapPos`, the far end of a stretch of `mapSize`, as a plane or as a car.
    void SetMoveArea(engine::Vec2 mapPos, engine::Vec2 mapSize, bool bHelicopter);
    /// The vehicle's own size, in map units.
    void SetSize(engine::Vec2 size);
    void OnGameStep(float dtTime) override;

    /// No sound and no statistics: those are the caller's.
    void HitByPlayer();
    void CutToPiecesByNinja();
    void FlipByTornado(engine::Object* tornado);
    void FlipByGiantZFlame();
    /// Sets it alight; it drives on.
    void BurnOnFlame();
    void TurnIntoGold();
    void BuffTurnGold(engine::Vec2 pos);

    // For the ends of clips; the shipped ones use neither.
    void BurnAndFlip();
    void OnFlipDone();

    engine::RigidBody* rigidbody2D();
    engine::BoxCollider* boxCollider2D();
    bool isHelicopter() const { return m_bHelicopter; }
    int Car_ID() const { return car_ID; }
    bool IsStandby() const { return m_bStandby; }
    /// What its model sounds like and counts as; null for an unknown model.
    const VehicleClass* Class() const;

private:
    struct Look {
        const engine::Rig* rig = nullptr;
        const engine::ClipSet* clips = nullptr;

        static void Describe(engine::TypeInfo& type);
    };

    void Halt();
    void Wreck(GameDefine::SOUND_EVENT VehicleClass::*sound, BonusType actor);

    Look carLook;
    Look planeLook;
    engine::RigidBody* m_rigidbody2D = nullptr;
    engine::BoxCollider* m_boxCollider2D = nullptr;
    /// Of the stretch.
    engine::Vec2 m_mapSize{0};
    bool m_bStandby = false;
    bool m_bHelicopter = false;
    bool m_bHitByPlayer = false;
    bool m_bHitByGiantZ = false;
};
