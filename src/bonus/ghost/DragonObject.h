#pragma once

#include "bonus/forms/FormMember.h"

class DataBindingGhost;
class DragonController;

namespace engine {
class Template;
}

/// A ghost of the form Dragon. The head flies while the finger is down and breathes a cold flame at what its radar
/// sees; the others are placed by the controller. A ghost dies without a clip.
class DragonObject : public FormMember {
public:
    /// The upgrade levels from which the flame freezes bombs, and blows vehicles away.
    static constexpr int BOMB_LEVEL = 1;
    static constexpr int VEHICLE_LEVEL = 3;

    /// The snake that it belongs to.
    DragonController* dragonController = nullptr;

    DragonObject() : FormMember(BonusType::Dragon, ARC, "Dragon_") {}
    static void Describe(engine::TypeInfo& type);

    engine::Collider& RadarCol() const { return *capsuleRadarCol; }

    void Setup(int alignIdx, int unitId) override;
    void OnGameStep(float dtTime) override;
    bool DoJump() override;
    void EndJump() override;

    /// Each plays its clip and breathes a flame.
    void ScareHuman();
    void PlayGhostBlow();
    /// The end of ramming a vehicle. Nothing follows from it.
    void SignalKillVehicle() {}

private:
    static constexpr JumpArc ARC{.steepness = 4, .baseDuration = 0.5F};

    void OnCreate() override;
    void OnContactBegin(const engine::Contact& contact) override;
    float ArcHeight() override;
    void TouchHuman(HumanObject& human) override;
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;
    void OnLost() override { PlayFallingCry(); }
    void BreatheFlame() const;

    const engine::Template* ghostFlame_Trigger = nullptr;
    /// The circle on its object, and the first on or below it.
    engine::Collider* circleDragonCol = nullptr;
    engine::Collider* circleBodyDraCol = nullptr;
    engine::Collider* capsuleRadarCol = nullptr;
    DataBindingGhost* dataBindingGhost = nullptr;
    /// The racing vehicle of its last contact, or null.
    MovingCar* movingCar = nullptr;
    /// Stays false: a flight counts as a jump.
    bool m_bInAir = false;
};
