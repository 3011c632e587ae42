#pragma once

#include "missions/tutorials/TutorialDialog.h"
#include "missions/tutorials/TutorialSteps.h"

/// Leads through buying a hat.
class TutBuyHatDialog : public TutorialDialog {
private:
    void MarkDone(PlayerData& player) const override;
};

/// The menu's shop button.
class TutStep0 : public PressStep {
private:
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
};

class TutStep1 : public HintStep {};

/// The first hat's buy button.
class TutStep2 : public ListStep {
private:
    void LetScroll(bool scrolls) const override;
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
};

/// The popup's Yes, over which the template puts the hand.
class TutStep3 : public PressStep {
private:
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override { return nullptr; }
};

class TutStep4 : public HintStep {};

class TutStep5 : public LeaveShopStep {};
