#pragma once

#include "bonus/forms/FormMember.h"

class DataBindingMidas;

/// A member of the form GoldZ: whatever obstacle it runs into turns into coins.
class GoldZObject : public FormMember {
public:
    GoldZObject() : FormMember(BonusType::GoldZ, {.steepness = 5, .baseDuration = 0.5F}, "GoldZ_") {}
    static void Describe(engine::TypeInfo& type);

    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool /*bForce*/) override { PlayAnim("Move", true); }
    void PlayShortJumpAnim() override;
    void PlayLongJumpAnim() override;

    /// Plays the clip of the golden touch.
    void ReachOut();

private:
    void OnCreate() override;
    /// A bomb pays everyone who touches it in the step in which it turns to gold.
    bool Heeds(const engine::Collider& other) const override;
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;
    /// In the world.
    engine::Vec2 PointOf(const Encounter& how) const;

    engine::Object* lvl1Radar = nullptr;
    DataBindingMidas* dataBindingMidas = nullptr;
};
