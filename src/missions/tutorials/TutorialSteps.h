#pragma once

#include "engine/core/Event.h"
#include "missions/tutorials/FSMState.h"

class TutorialDialog;
class UIShop;
namespace engine {
class Animator;
class Button;
}  // namespace engine

/// A step of a tutorial, on an object that shows only while it is the current one.
class TutorialStep : public FSMState {
public:
    TutorialDialog* parent = nullptr;

    using FSMState::OnEnter;
    void OnEnter() override;

protected:
    /// Seconds of game time, from whenever the step begins to count.
    float timer = 0;
};

/// Shows a hint for a while, fades it out and goes on.
class HintStep : public TutorialStep {
public:
    static void Describe(engine::TypeInfo& type);

    using TutorialStep::OnEnter;
    void OnEnter() override;
    void OnUpdate() override;

private:
    /// When the hint begins to fade, and when the step ends.
    float timeOffNotify = 0;
    float timeMaxEndTut = 0;
    engine::Animator* anim = nullptr;
};

/// Points a hand at something, and goes on when a hook tells that the player has pressed it.
class PressStep : public TutorialStep {
public:
    static void Describe(engine::TypeInfo& type);

    using TutorialStep::OnEnter;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    static UIShop& uiShop();
    /// The object of a button that may be missing.
    static const engine::Object* ObjectOf(const engine::Button* button);

    virtual engine::Event<>& Hook() const = 0;
    /// Null leaves the hand where it is.
    virtual const engine::Object* Target() const = 0;
    /// Just before the next step is entered.
    virtual void OnPassed() {}

private:
    void PointAtTarget() const;
    void NotePress() { m_pressed = true; }

    engine::Object* hand = nullptr;
    /// The seconds from entering until the hand shows, and from the press until the next step.
    float timeBeforeHand = 0;
    float timeMaxShowStep2 = 0;
    bool m_pressed = false;
    float m_sincePress = 0;
};

/// Points at the first cell of a list, and holds the list still meanwhile.
class ListStep : public PressStep {
public:
    using PressStep::OnEnter;
    void OnEnter() override;
    void OnExit() override;

protected:
    virtual void LetScroll(bool scrolls) const = 0;
};

/// The last step of a tour of the shop: its back button.
class LeaveShopStep : public PressStep {
private:
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
};

/// The menu's button that opens the upgrades.
class OpenUpgradesStep : public PressStep {
private:
    engine::Event<>& Hook() const override;
    const engine::Object* Target() const override;
};
