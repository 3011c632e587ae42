#pragma once

#include "engine/scene/Component.h"

/// Asks the player to rate the game, for gems. Either answer lets the menu start runs again.
class RateDialog : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void ClaimRewardRate();
    void LostRewardRate();

private:
    void OnCreate() override;
    static void Close();

    int gem = 0;
};
