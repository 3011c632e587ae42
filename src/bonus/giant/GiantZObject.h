#pragma once

#include <array>

#include "run/horde/BasePlayerObject.h"

class DataBindingDragon;
class EventDragon;

/// The fire-breathing giant into which the whole horde melts. It flips every parked vehicle, and a bomb or a racing
/// vehicle costs it one life.
class GiantZObject : public BasePlayerObject {
public:
    GiantZObject() : BasePlayerObject(BonusType::GiantZ, JumpArc{.steepness = 8, .baseDuration = 0.5F}) {}
    static void Describe(engine::TypeInfo& type);

    /// The number of zombies inside it.
    int life() const { return m_life; }
    void SetLife(int life) { m_life = life; }

    void Init() override;
    void OnGameStep(float dtTime) override;
    bool DoJump() override;
    void SolveStuck() override;

    void PlayShortJumpAnim();
    void PlayLongJumpAnim();
    void OnAnimDone() { PlayDefaultAnim(false); }

private:
    /// Clocks for a giant of many heads and lasers. They run, but nothing is drawn from them.
    struct Clocks {
        float m_rotateFactor = 0;
        int m_vitualHeadIdx = 0;
        float m_changeHeadDelay = 0;
        float eslapedTime = 0;
        bool m_bAutoMode = false;
        int m_numActiveLaze = 0;
        std::array<float, 3> m_shootDelays{};

        void Advance(float dtTime);
    };

    void OnCreate() override;
    void Update() override;
    bool Heeds(const engine::Collider& /*other*/) const override { return m_life > 0; }
    void TouchGround(BaseObject* ground, const Encounter& how) override;
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;
    void LoseLife(DeathReason reason);

    engine::Object* fireLv1 = nullptr;
    engine::Object* fireLv2 = nullptr;
    DataBindingDragon* dataBinding = nullptr;
    EventDragon* eventDragon = nullptr;
    /// It has not fallen into a hole.
    bool isLife = true;
    int m_life = 0;
    Clocks m_clocks;
};
