#pragma once

#include "run/horde/BasePlayerObject.h"

/// The wave that carries the horde. It takes whatever it touches, from any side, and nothing hurts it. Its controller
/// moves it.
class WavelornObject : public BasePlayerObject {
public:
    WavelornObject() : BasePlayerObject(BonusType::Wavelorn) {}

    void PlayAnim(std::string_view animName, bool bLoop, engine::Action onCompleteCallBack = {}) override;
    void PlayDefaultAnim(bool bForce) override;
    void OnGameStep(float dtTime) override;

    void DoScaleDown();
    void OnScaleDownDone() { PlayAnim("Idle_1", true); }
    void DoScaleUp() { PlayAnim("Idle", true); }
    void OnScaleUpDone() { PlayAnim("Idle_2", true); }

private:
    void OnCreate() override;
    bool LandsOnContact() const override { return false; }
    void TouchHuman(HumanObject& human) override;
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;

    /// The state and the anchored positions of a swelling wave. The controller lifts it instead, so none is read.
    bool isScaleUp = false;
    bool isDoingTransform = false;
    engine::Vec2 spineInitWorldPos{0};
    engine::Vec2 targetScaleUp{0};
    engine::Vec2 targetScaleDown{0};
};
