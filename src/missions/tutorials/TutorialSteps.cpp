/*
 * Runs the single steps of a tutorial, which differ in what ends them. A hint step ends by time
 * alone, while a press step waits for its Hook and meanwhile points a hand at its Target. Both
 * count time only while their object is active, then give control back through the parent's
 * GoOnFrom.
 */
#include "missions/tutorials/TutorialSteps.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "missions/tutorials/TutorialDialog.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/MainMenuView.h"
#include "shop/ShopView.h"
#include "shop/UIShop.h"

using namespace engine;

void TutorialStep::OnEnter() {
    parent->ShowOnly(*this);
    timer = 0;
}

void HintStep::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = HintStep;
    type.Field("timeOffNotify", &Self::timeOffNotify)
        .Field("timeMaxEndTut", &Self::timeMaxEndTut)
        .Field("anim", &Self::anim);
}

void HintStep::OnEnter() {
    TutorialStep::OnEnter();
    anim->SetEnabled(true);
}

void HintStep::OnUpdate() {
    if (!Owner().IsActive()) return;
    timer += Time::Delta();
    // From timeOffNotify until the step ends, this asks for the animation on each frame.
    if (timer >= timeOffNotify) anim->Play("animHideTut");
    if (timer >= timeMaxEndTut) parent->GoOnFrom(*this);
}

void PressStep::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = PressStep;
    type.Field("hand", &Self::hand).Field("timeBeforeHand", &Self::timeBeforeHand);
    type.Field("timeMaxShowStep2", &Self::timeMaxShowStep2);
}

UIShop& PressStep::uiShop() {
    return DialogManager::Instance()->Find<UIShop>(DialogIndex::Shop);
}

const Object* PressStep::ObjectOf(const Button* button) {
    return button ? &button->Owner() : nullptr;
}

void PressStep::OnEnter() {
    TutorialStep::OnEnter();
    // Removing first keeps a single registration even if the step is entered again without having
    // been left.
    Hook().Remove(this, &PressStep::NotePress);
    Hook().Add(this, &PressStep::NotePress);
    m_sincePress = 0;
    hand->SetActive(timeBeforeHand <= 0);
    PointAtTarget();
}

void PressStep::PointAtTarget() const {
    // A null target leaves the hand where the template put it.
    if (const Object* aim = Target()) hand->SetWorldPosition(aim->WorldRect().Center());
}

void PressStep::OnUpdate() {
    if (!Owner().IsActive()) return;
    timer += Time::Delta();
    // The wait after a press starts only once this delay is over. With timeBeforeHand 1 and
    // timeMaxShowStep2 0.5, a press at 0.4 moves on at about 1.5.
    if (timer < timeBeforeHand) return;
    hand->SetActive(!m_pressed);
    if (!m_pressed) {
        // What it points at may still be sliding or growing into its place.
        PointAtTarget();
        return;
    }
    m_sincePress += Time::Delta();
    if (m_sincePress < timeMaxShowStep2) return;
    OnPassed();
    parent->GoOnFrom(*this);
}

void PressStep::OnExit() {
    m_pressed = false;
    Hook().Remove(this, &PressStep::NotePress);
}

void ListStep::OnEnter() {
    // The list is held before PressStep first places the hand, and let go only after the hook is
    // dropped.
    LetScroll(false);
    PressStep::OnEnter();
}

void ListStep::OnExit() {
    PressStep::OnExit();
    LetScroll(true);
}

Event<>& LeaveShopStep::Hook() const {
    return ShopView::OnPressBackShop();
}

const Object* LeaveShopStep::Target() const {
    return ObjectOf(uiShop().ShopViews().front()->btnBackShop);
}

Event<>& OpenUpgradesStep::Hook() const {
    return MainMenuView::OnPressUpgrade();
}

const Object* OpenUpgradesStep::Target() const {
    return ObjectOf(MainMenuView::Instance()->upgradeBtn_P);
}
