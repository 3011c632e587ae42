/*
 * Stages the change to a bonus form. Announce animates the name on its own, while Begin opens the
 * banner, freezes the world and starts a routine that lets the world go after 2 seconds and hides
 * the banner half a second later. The frozen bodies' own kinds wait in m_held, and m_running tells
 * Cancel whether there is a banner to take down. The missions are told of the bonus only at the
 * routine's end.
 */
#include "run/forms/TransformShow.h"

#include "bonus/pickup/UIBonusEffectPanelController.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "foundation/util/EnumName.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/BaseObject.h"
#include "run/DataInGame.h"
#include "run/Gameplay.h"
#include "run/step/WorldScroll.h"
#include "shell/dialogs/DialogManager.h"

using namespace engine;

namespace {

constexpr float SHOW_SECONDS = 2;
constexpr float BANNER_OUT_SECONDS = 0.5F;
/// The name grows, stays and shrinks for a third of this each.
constexpr float ALERT_SECONDS = 0.9F;

void HideBanners() {
    DialogManager& dialogs = *DialogManager::Instance();
    dialogs.HideDialog(dialogs.FindDialog(DialogIndex::Transform), /*showInstantly=*/true);
}

}  // namespace

void TransformShow::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("m_bonusAlertText", &TransformShow::m_bonusAlertText);
}

void TransformShow::Announce(BonusType form) const {
    Object& alert = m_bonusAlertText->Owner();
    // A tween left from an earlier name would go on resizing this one.
    Tween::StopAll(&alert);
    m_bonusAlertText->text = EnumName(form);
    alert.scale = Vec2{0};
    alert.SetActive(true);
    // The value runs evenly from 0 to 3: 0.5 gives half size, 1 to 2 full size, and 2.75 a
    // quarter.
    const auto resize = [&alert](float thirds) { alert.scale = Vec2{std::min({thirds, 1.0F, 3 - thirds})}; };
    Tween::Value(&alert, 0, 3, ALERT_SECONDS, resize).SetEase(Ease::Linear).OnComplete([&alert] {
        alert.SetActive(false);
    });
}

void TransformShow::Begin(BonusType form) {
    DataInGame::Instance()->uIBonusEffect_Landscape->SetGainBonus(form);
    DataInGame::Instance()->uIBonusEffect_Portrait->SetGainBonus(form);
    DialogManager::Instance()->ShowDialog(DialogIndex::Transform);
    PlayBanners("animTransform_landscape", "animTransform_portrait");
    GainBonusPauseObject(true);
    // An earlier routine left running would free the world and hide the banner in the middle of
    // this show.
    m_running.Stop();
    m_running = StartRoutine(WaitForEndBonusEffect(SHOW_SECONDS));
}

Routine TransformShow::WaitForEndBonusEffect(float secs) {
    co_await Seconds{secs};
    PlayBanners("animTransform_out_landscape", "animTransform_out_portrait");
    GainBonusPauseObject(false);

    co_await Seconds{BANNER_OUT_SECONDS};
    HideBanners();
    MissionTargetManager& missions = *MissionTargetManager::Instance();
    missions.isOnBonus = true;
    missions.TriggerMission(MissionTrigger::RUN_S_BONUS, Run().bonusCheckMission);
}

void TransformShow::Cancel() {
    Tween::StopAll(&m_bonusAlertText->Owner());
    m_bonusAlertText->Owner().SetActive(false);
    // A routine that has finished has already hidden the banner and freed the bodies.
    if (!m_running.IsRunning()) return;
    m_running.Stop();
    HideBanners();
    GainBonusPauseObject(false);
}

void TransformShow::GainBonusPauseObject(bool isPause) {
    // The pickup itself may finish the target, so a world that was held is let go in any case.
    if (isPause && MissionTargetManager::Instance()->CurrentMissionTarget()->isFinish) return;
    Run().m_bBusing = isPause;
    Run().UpdateTimeScale();
    // Kinds are given back even when pausing again. Otherwise a body that is still held would be
    // noted as Static and stay so for good.
    for (const auto& [body, kind] : std::exchange(m_held, {})) {
        if (body) body->kind = kind;
    }
    if (!isPause) return;
    Parts().scroll.RefreshActiveObjects();
    for (const BaseObject* object : Parts().scroll.m_activeObjects) {
        auto* body = object->Owner().Get<RigidBody>();
        if (body) m_held.emplace_back(body, std::exchange(body->kind, RigidBody::Kind::Static));
    }
}

void TransformShow::PlayBanners(std::string_view landscapeClip, std::string_view portraitClip) {
    const Object& dialog = DialogManager::Instance()->FindDialog(DialogIndex::Transform)->Owner();
    // The order of the dialog's children matters: landscape first, portrait second. Both play,
    // whichever way the screen is turned.
    dialog.ChildAt(0).Require<Animator>().Play(landscapeClip);
    dialog.ChildAt(1).Require<Animator>().Play(portraitClip);
}
