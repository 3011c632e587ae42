#pragma once

#include <array>

#include "bonus/forms/FormController.h"
#include "bonus/ghost/DragonObject.h"

/// The form Dragon: a snake of ghosts. Only the head has weight and takes the taps; the body follows its path.
class DragonController : public FormController<DragonObject> {
public:
    static constexpr int MAX_DRAGON_W = 2;

    void Setup(int initZombieCount, engine::Vec2 initMapPos) override;
    float ChopX(float dtTime) override;
    void ProcessJump(int dtTimeStep) override;
    /// Does nothing for a ghost that is not in the snake.
    void SignalKillZombie(BasePlayerObject* zomObject) override;
    /// The new head gets a radar.
    void ChangeLeader() override;

    /// The body is placed, so it cannot stray.
    void LimitDistance() {}

private:
    static constexpr int REMEMBERED_STEPS = 200;

    DragonObject* TakeMember() override;

    /// The head's map y, now and in the steps before.
    std::array<float, REMEMBERED_STEPS> m_prevYStatus{};
    const ZombieObject* m_previousHead = nullptr;
};
