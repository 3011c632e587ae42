#pragma once

#include <limits>

#include "bonus/forms/FormMember.h"

/// A member of the form Balloons. Left alone it floats up to a ceiling; a tap makes it dip. It never counts as jumping,
/// cannot fall into a hole, and dies without a clip.
class BalloonObject : public FormMember {
public:
    enum class FlyStatus { NONE, UP, DOWN };

    BalloonObject() : FormMember(BonusType::Balloons, DIP, "Balloon_") {}
    static void Describe(engine::TypeInfo& type);

    void Setup(int alignIdx, int unitId) override;
    void OnGameStep(float dtTime) override;
    /// Begins a dip from where it is, so a held tap sinks it steadily.
    bool DoJump() override;
    /// Turns sinking into rising, at the same height.
    void EndJump() override;
    void SolveInGround() override;
    /// The ground or an obstacle is right under its feet.
    bool IsHtttedDown() const;

private:
    static constexpr JumpArc DIP{.steepness = -4, .baseDuration = 1};
    static constexpr float NO_HEIGHT = std::numeric_limits<float>::max();

    bool LandsOnContact() const override { return false; }
    void TouchHuman(HumanObject& human) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;
    /// Sounds a turn from rising to sinking, or back.
    void Announce(float height);

    engine::Object* lvl2Radar = nullptr;
    /// The direction that was last announced.
    FlyStatus flyStatus = FlyStatus::NONE;
    /// Its map y in the step before.
    float prevYPos = NO_HEIGHT;
    /// A balloon never takes off, so this stays false.
    bool m_bInAir = false;
};
