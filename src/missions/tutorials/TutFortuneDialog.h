#pragma once

#include "missions/tutorials/TutorialDialog.h"
#include "missions/tutorials/TutorialSteps.h"

/// Leads through the shop to the lucky wheel, and through a spin.
class TutFortuneDialog : public TutorialDialog {
private:
    void MarkDone(PlayerData& player) const override;
};

class TutFortune0 : public OpenUpgradesStep {};

/// The shop's gem button. The spin that follows is labelled free and wins the first sector.
class TutFortune1 : public PressStep {
private:
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
    void OnPassed() override;
};

class TutFortune2 : public HintStep {};

/// The spin button.
class TutFortune3 : public PressStep {
private:
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
};

class TutFortune4 : public HintStep {};
