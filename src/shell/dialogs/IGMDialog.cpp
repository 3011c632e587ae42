/*
 * Shows the current mission target's progress and passes the two button presses on to `Gameplay`.
 * `OnCreate` looks up the buttons, switches and progress bar by their paths in the template, and
 * `Refresh` relies on what it found. `Refresh` is also registered as a handler, so the template
 * can call it by name.
 */
#include "shell/dialogs/IGMDialog.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "shell/settings/UIBtnVolumn.h"

using namespace engine;

void IGMDialog::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = IGMDialog;
    type.Field("target1", &Self::target1).Field("target2", &Self::target2).Field("target3", &Self::target3);
    type.Field("iconMission", &Self::iconMission).Handler("Refresh", &Self::Refresh);
}

void IGMDialog::OnCreate() {
    Owner().At<Button>("Frame/BotBar/btn_menu").onClick.Add(this, &IGMDialog::HandleBtnMenu);
    Owner().At<Button>("Frame/BotBar/btn_resume").onClick.Add(this, &IGMDialog::HandleBtnResume);
    // The switches are gathered once, so one added under this bar later would not be refreshed.
    toggles = Owner().At("Frame/MidBar").GetAllInChildren<UIBtnVolumn>();
    progressMission = &Owner().At<Image>("Frame/TopBar/FrameProgressBar/Progress");
    detailMission = &progressMission->Owner().At<Text>("Detail");
}

void IGMDialog::Refresh() {
    for (UIBtnVolumn* toggle : toggles) toggle->UpdateBtn();
    ShowMissionProgress();
}

void IGMDialog::ShowMissionProgress() {
    // There must be a current target here, since the result is used without a check.
    const MissionInfo& target = *MissionTargetManager::Instance()->CurrentMissionTarget();
    target1->text = std::to_string(target.target1);
    target2->text = std::to_string(target.target2);
    target3->text = std::to_string(target.target3);
    // The three thresholds are already written by now. Outside the range of 1 to `STARS`, the
    // detail text and the bar keep what they showed before.
    if (target.currentTarget < 1 || target.currentTarget > MissionInfo::STARS) return;
    const std::string progress = fmt::format("{}/{}", target.doing, target.Threshold(target.currentTarget));
    detailMission->text = FillMissionText(target.detailProgress, progress);
    // The text counts towards the current threshold, but the bar measures against the last one.
    // With 30 done, a current threshold of 60 and a `target3` of 120, the text gets "30/60" and
    // the bar is a quarter full.
    progressMission->fillAmount = static_cast<float>(target.doing) / static_cast<float>(target.target3);
}

void IGMDialog::HandleBtnMenu() {
    Gameplay::Instance()->BackFromIGM();
}

void IGMDialog::HandleBtnResume() {
    Gameplay::Instance()->ResumeFromIGM();
}
