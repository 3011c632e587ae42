/*
 * Collects the steps below the dialog, shows one at a time and moves to the next when a step calls
 * GoOnFrom.
 */
#include "missions/tutorials/TutorialDialog.h"

#include "engine/ui/UIElement.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/tutorials/TutorialSteps.h"
#include "shell/dialogs/DialogManager.h"

using namespace engine;

void TutorialDialog::OnSystemOnAwake() {
    m_steps = Owner().GetAllInChildren<TutorialStep>(Include::Inactive);
    for (TutorialStep* step : m_steps) {
        // AddState enters the first step at once, and that step's OnEnter already uses parent and
        // the full m_steps.
        step->parent = this;
        AddState(step);
    }
}

void TutorialDialog::OnSystemOnEnable() {
    GotoState(m_steps.front());
}

void TutorialDialog::ShowOnly(const TutorialStep& step) const {
    for (const TutorialStep* other : m_steps) other->Owner().SetActive(other == &step);
}

void TutorialDialog::GoOnFrom(TutorialStep& step) {
    if (&step != m_steps.back()) {
        GotoState(*std::next(std::ranges::find(m_steps, &step)));
        return;
    }
    LocalStatisticsTracker& statistics = *LocalStatisticsTracker::Instance();
    MarkDone(statistics.trackingData.playerData);
    step.Owner().SetActive(false);
    DialogManager::Instance()->HideDialog(Owner().Get<UIElement>(), true);
    // No GotoState follows the last step, so its OnExit is called by hand. It stays the current
    // state, but its inactive object keeps OnUpdate from finishing it twice.
    step.OnExit();
    statistics.Save();
}
