/*
 * Shows the current target with its three thresholds and its progress, and lets the player swap it
 * for another. `Start` wires the two buttons, and `Init` copies the target into the widgets once.
 * Nothing here follows later changes, so `Init` must be called again whenever the target or its
 * progress has changed.
 */
#include "missions/targets/MissionInfoDialog.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "missions/targets/MissionTargetManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/IngameView.h"
#include "shell/views/ViewManager.h"

using namespace engine;

void MissionInfoDialog::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MissionInfoDialog;
    type.Field("btnBack", &Self::btnBack).Field("btnRefesh", &Self::btnRefesh);
    type.Field("target1", &Self::target1).Field("target2", &Self::target2).Field("target3", &Self::target3);
    type.Field("detailContent", &Self::detailContent).Field("progress", &Self::progress);
    type.Field("iconMission", &Self::iconMission);
}

void MissionInfoDialog::Start() {
    if (const UIElement* hud = ViewManager::Instance()->FindView(ViewIndex::InGame)) {
        ingameView = hud->Owner().Get<IngameView>();
    }
    btnBack->onClick.Add(this, [this] { DialogManager::Instance()->HideDialog(Owner().Get<UIElement>(), true); });
    // `Init` also runs when the player could not pay; the target is then the same and the dialog
    // shows it again.
    btnRefesh->onClick.Add(this, [this] {
        MissionTargetManager::Instance()->RefreshMission();
        Init();
    });
}

void MissionInfoDialog::Init() {
    const MissionTargetManager& manager = *MissionTargetManager::Instance();
    const MissionInfo& target = *manager.CurrentMissionTarget();
    target1->text = std::to_string(target.target1);
    target2->text = std::to_string(target.target2);
    target3->text = std::to_string(target.target3);
    // Without a matching picture the previous icon stays.
    if (const Picture* icon = manager.CurrentIcon()) {
        iconMission->picture = icon;
        iconMission->SetNativeSize();
    }
    // The description has one mark for a threshold, and here it takes all three: 10, 20 and 30
    // appear as "10/20/30".
    detailContent->text =
        FillMissionText(target.description, fmt::format("{}/{}/{}", target.target1, target.target2, target.target3));
    // The bar spans all three stars, so it is measured against the last threshold: 15 of 60 fills
    // a quarter. The casts keep the division from being done in whole numbers.
    progress->fillAmount = Clamp01(static_cast<float>(target.doing) / static_cast<float>(target.target3));
}
