#pragma once

#include "bonus/forms/FormMember.h"

class DataBindingNinja;

/// A member of the form Ninja. It can jump once more in the air, and its upgrades let it cut what would stop it.
class NinjaObject : public FormMember {
public:
    /// The upgrade levels from which it deals with bombs, and with vehicles.
    static constexpr int BOMB_LEVEL = 1;
    static constexpr int VEHICLE_LEVEL = 2;

    NinjaObject() : FormMember(BonusType::Ninja, {.steepness = 5.5F, .baseDuration = 0.6F}, "Ninja_") {}
    static void Describe(engine::TypeInfo& type);

    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool bForce) override;
    bool DoJump() override;
    void PlayShortJumpAnim() override;
    void PlayLongJumpAnim() override;
    /// A revive does not protect it.
    void DieWithReason(DeathReason reason) override;

    /// Something has come within reach of its sword.
    void Slash(Met kind, engine::Object& other);
    /// The radar does the throwing.
    void ThrowShuriken() {}

private:
    void OnCreate() override;
    bool Heeds(const engine::Collider& other) const override { return !hasBeenKilled && other.IsRunning(); }
    void TouchHuman(HumanObject& human) override;
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;

    bool m_bCanAirJump = false;
    engine::Collider* radarObject = nullptr;
    engine::Collider* bodyCol = nullptr;
    DataBindingNinja* dataBindingNinja = nullptr;
};
