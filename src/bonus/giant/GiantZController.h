#pragma once

#include "run/horde/BaseController.h"

class GiantZObject;

/// The form GiantZ: one giant, whose life stands for the number of members.
class GiantZController : public BaseController {
public:
    void Setup(int initZombieCount, engine::Vec2 initMapPos) override;
    void Clear() override;
    float ChopX(float dtTime) override;
    int CountZombie() const override;
    void ProcessJump(int dtTimeStep) override;
    void SignalGainZombie(engine::Vec2 mapPos) override;
    BasePlayerObject* GetHeadZombie() const override;

    void FixZombieInGround();

private:
    GiantZObject* m_giantZObject = nullptr;
};
