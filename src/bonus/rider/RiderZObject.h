#pragma once

#include <optional>
#include <string>

#include "bonus/forms/FormMember.h"

class DataBindingRider;

/// A member of the form RiderZ, on a motorbike. Bombs and racing vehicles kill it even while it runs in, but a hole
/// throws it back up.
class RiderZObject : public FormMember {
public:
    /// Map y below which it is thrown back up.
    static constexpr float THROW_Y = -2;

    RiderZObject() : FormMember(BonusType::RiderZ, {.steepness = 5, .baseDuration = 0.6F}, "RiderZ_") {}
    static void Describe(engine::TypeInfo& type);

    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool bForce) override;
    void OnGameStep(float dtTime) override;
    void KillOutBound() override;
    void PlayShortJumpAnim() override;
    void PlayLongJumpAnim() override;

    /// Starts it on its way out of a hole.
    void ThowUp();
    /// Rears up at what it is about to hit.
    void RearUp();
    void ActiveSmoke();
    /// The ends of its death clips.
    void KillByBomb();
    void KillByMovingCar();

private:
    void OnCreate() override;
    void TouchGround(BaseObject* ground, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;
    void OnLost() override;
    void ClimbOut(float dtTime);
    /// The map x at which it leans against the left face of `wall`.
    float PlaceAgainst(const BaseObject& wall) const;

    engine::Object* riderSmoke = nullptr;
    engine::Object* lvl1Radar = nullptr;
    DataBindingRider* dataBindingRider = nullptr;
    /// The first circle on or below its object, and the one on it.
    engine::Collider* radarCol = nullptr;
    engine::Collider* riderCol = nullptr;
    /// With the number of the bike, 1 or 2, the name of a skeleton's riding clip.
    std::string moveAnimPrefix = "Rider_";
    int riderID = 1;
    bool m_bThowingUp = false;
    bool smokeActivated = false;
    bool m_holdWasHeard = false;
    /// Set by the first racing vehicle that hits it.
    std::optional<DeathReason> m_crash;
};
