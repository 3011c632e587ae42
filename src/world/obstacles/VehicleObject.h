#pragma once

#include <vector>

#include "foundation/defines/GameEnums.h"
#include "world/obstacles/Vehicle.h"

class EventVehicle;
class HumanObject;
class ZombieObject;
struct VehicleClass;

namespace engine {
class Text;
}

/// A dust bin, car, bus or tank that stands in the horde's way with humans aboard, until enough different runners push
/// it over or a form wrecks it. Its map position is its bottom left corner. An attacker may be null.
class VehicleObject : public Vehicle {
public:
    /// The form that attacks; set it before an outcome, and the passengers count as caught by it.
    BonusType destroyByBonus = BonusType::None;

    static void Describe(engine::TypeInfo& type);
    /// The next spawn number.
    static int& s_lastSpawnId();

    /// Readies it as that model, with fresh passengers. Call it after `SetMapPos`.
    void Setup(int carId);
    void OnGameStep(float dtTime) override;

    /// Counts a push by the unit `idx`, each unit once, and flips the vehicle at the last. True once the count is full.
    bool OnHit(int idx, ZombieObject* hitByObject);
    /// Lets go of the runners that have lined up behind it.
    void ResetAligxMonster();

    void PlayFlipCarAnim(engine::Object* attacker);
    void FlipByGhost(engine::Object* ghost);
    void FlipByGhostBlow(engine::Object* ghost);
    void FlipByTornado(engine::Object* tornado);
    void FlipByGiantZFlame();
    /// Only the clip, the sound and the counts; `PlayFlipCarAnim` must follow.
    void FlipByQuarterback();
    void CutToPiecesByNinja(engine::Object* ninja);
    /// Sets it alight, which does not move it.
    void BurnOnFlame();
    void TurnIntoGold(engine::Object* attacker);
    void BuffTurnGold(engine::Vec2 pos, engine::Object* attacker);

    engine::Collider* boxCollider2D();
    int spawnId() const { return m_spawnId; }
    /// The number of different runners that it takes.
    int maxValue() const { return m_maxValue; }
    VehicleType vehicleType() const { return m_vehicleType; }
    const VehicleClass& Class() const;
    bool IsFlipping() const { return m_bIsFlipping; }
    void SetIsFlipping(bool value) { m_bIsFlipping = value; }

private:
    void OnCreate() override;
    void SeatPassengers();
    void ShowCount();
    void FlipByHits(ZombieObject* lastHitter);
    /// Flags it as flipping and takes it out of the way.
    void BeginWreck();
    void EndWreck(GameDefine::SOUND_EVENT sound, BonusType actor);
    void ClearTheWay();
    void CountForRun() const;
    template <class... Args>
    void CatchPassengers(void (HumanObject::*kill)(Args...), Args... args);

    engine::Collider* m_boxCollider2D = nullptr;
    int m_spawnId = 0;
    engine::Text* m_valueText = nullptr;
    int m_maxValue = 0;
    int m_value = 0;
    std::vector<int> m_hitList;
    VehicleType m_vehicleType = VehicleType::DUST_BIN;
    std::vector<engine::Weak<HumanObject>> m_humanList;
    std::vector<engine::Weak<ZombieObject>> m_zombieHitList;
    bool m_bIsFlipping = false;
    const engine::Template* effExpCar = nullptr;
    EventVehicle* eventVehicle = nullptr;
};
