#pragma once

#include "missions/tutorials/TutorialDialog.h"
#include "missions/tutorials/TutorialSteps.h"

/// Leads through buying an upgrade, which costs nothing from the first step to the last. Its template must be
/// inactive, or merely building the dialog would give an upgrade away.
class TutUpgradeDialog : public TutorialDialog {
private:
    void MarkDone(PlayerData& player) const override;
};

class TutUpgrade0 : public OpenUpgradesStep {
public:
    using OpenUpgradesStep::OnEnter;
    void OnEnter() override;
};

class TutUpgrade1 : public HintStep {};

/// The first upgrade.
class TutUpgrade2 : public ListStep {
public:
    using ListStep::OnEnter;
    void OnEnter() override;

private:
    void LetScroll(bool scrolls) const override;
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
};

/// The buy button of the upgrade's panel.
class TutUpgrade3 : public PressStep {
private:
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
};

class TutUpgrade4 : public HintStep {};

class TutUpgrade5 : public LeaveShopStep {
private:
    void OnPassed() override;
};
