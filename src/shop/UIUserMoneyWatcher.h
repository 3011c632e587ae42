#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
class Text;
}  // namespace engine

/// Keeps a label on the player's gold or gems, and lets it swell whenever that changes.
class UIUserMoneyWatcher : public engine::Component {
public:
    enum class Currency { GOLD, TOKEN };

    static void Describe(engine::TypeInfo& type);

    /// Starts a pulse when the balance is not the one shown, unless one is running.
    void CheckMoney();
    /// The label takes the new balance at the height of the pulse.
    void DoingMoneyAnim();

private:
    void OnCreate() override;
    void OnEnable() override { CheckMoney(); }
    void Start() override { ShowBalance(); }
    void Update() override { CheckMoney(); }
    int Balance() const;
    void ShowBalance();

    Currency watchForCurrency = Currency::GOLD;
    int prevUserMoney = std::numeric_limits<int>::min();
    bool isDoingMoneyAnim = false;
    /// The text on its own object, unless the template names another.
    engine::Text* lblMoney = nullptr;
    engine::ParticleEmitter* modifiedMoneyEfx = nullptr;
};
