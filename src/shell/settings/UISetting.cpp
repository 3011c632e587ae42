/*
 * Ties the settings dialog to its surroundings through the show and hide events of its
 * `UIElement`. `InitUI` hides the boost panel, and the start of hiding brings it back.
 */
#include "shell/settings/UISetting.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/settings/UIBtnVolumn.h"
#include "shop/boost/BoostControl.h"

using namespace engine;

void UISetting::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Handler("InitUI", &UISetting::InitUI);
}

void UISetting::Start() {
    Owner().At<Button>("Frame/btn_back").onClick.Add(this, &UISetting::BackBtn);
    auto& dialog = Owner().Require<UIElement>();
    dialog.onHideStart.Add([] { BoostControl::Instance()->SetVisiblePanelStatus(true); });
    // The toggles are refreshed at each showing, not once in `Start`, so they pick up a switch
    // that was changed elsewhere meanwhile.
    dialog.onShowStart.Add(this, [this] {
        for (UIBtnVolumn* toggle : Owner().At("Frame/Sound").GetAllInChildren<UIBtnVolumn>()) toggle->UpdateBtn();
    });
}

void UISetting::InitUI() {
    BoostControl::Instance()->SetVisiblePanelStatus(false);
}

// The closing sound is the button's own.
void UISetting::BackBtn() {
    DialogManager::Instance()->HideDialog(DialogIndex::Setting, true);
}
