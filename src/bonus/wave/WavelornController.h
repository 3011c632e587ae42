#pragma once

#include "run/horde/ZombieController.h"

class WavelornObject;

/// The form Wavelorn: a wave sweeps the street at a speed of its own, over holes and through hills, with plain zombies
/// riding its wake. Each tap lifts it a little.
class WavelornController : public ZombieController {
public:
    void Setup(int initZombieCount, engine::Vec2 initMapPos) override;
    void Clear() override;
    void OnGameStep(float dtTime) override;
    float ChopX(float dtTime) override;
    void ProcessJump(int dtTimeStep) override;
    /// The wave.
    BasePlayerObject* GetHeadZombie() const override;

private:
    WavelornObject* m_wavelornObject = nullptr;
    /// The wave's map y at the last tap, and the seconds since.
    float m_beginJumpY = 0;
    float m_jumpTime = 0;
    /// Map units a second, fixed when the form begins.
    float m_speedMapX = 0;
};
