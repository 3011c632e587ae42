#pragma once

#include "foundation/defines/GameEnums.h"
#include "run/BaseObject.h"

/// The pickup that turns the horde into a form when a member runs into it.
class BonusObject : public BaseObject {
public:
    /// Readies a pooled pickup to grant that form.
    void SetDropBonus(BonusType bonusType);
    void OnGameStep(float dtTime) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    BonusType m_randomBonus = BonusType::Random;
    /// The mission has counted this drop.
    bool isGetbonus = false;
};
