#pragma once

#include "bonus/forms/FormMember.h"

class DataBindingKingKong;

/// A member of the form Quarterback: a heavy runner that flips whatever it runs into and is hurt by nothing but a fall.
class QuarterbackObject : public FormMember {
public:
    QuarterbackObject() : FormMember(BonusType::Quarterback, {.steepness = 5, .baseDuration = 0.5F}, "Quarterback_") {}
    static void Describe(engine::TypeInfo& type);

    void Setup(int alignIdx, int unitId) override;
    void PlayShortJumpAnim() override;
    void PlayLongJumpAnim() override;

    /// The foremost one lowers its shoulder.
    void Charge();
    /// No impact slows it.
    void SlowImpact() {}

private:
    void OnCreate() override;
    void TouchGround(BaseObject* ground, const Encounter& how) override;
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;
    void OnLost() override { PlayFallingCry(); }
    void Grunt() const;

    engine::Object* lvl2Radar = nullptr;
    DataBindingKingKong* dataBindingKingkong = nullptr;
    bool m_holdWasHeard = false;
};
