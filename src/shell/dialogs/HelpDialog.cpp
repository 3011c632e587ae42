#include "shell/dialogs/HelpDialog.h"

#include "engine/ui/Button.h"
#include "run/Gameplay.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"

using namespace engine;

void HelpDialog::OnCreate() {
    BindableEvent& close = Owner().At<Button>("btn_cancel").onClick;
    close.RemoveAllListeners();
    close.Add(this, &HelpDialog::Close);
}

void HelpDialog::Close() {
    // Behind the menu, the pause is all that holds the game step.
    if (ViewManager::Instance()->IsVisible(ViewIndex::InGame)) Gameplay::Instance()->OnPauseGame(false);
    DialogManager::Instance()->HideDialog(Owner().GetInParent<UIElement>(), true);
}
