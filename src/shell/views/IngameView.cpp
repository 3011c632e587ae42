/*
 * Runs the screen over a run in progress: pausing, the finish notice, the progress label, the
 * sliding target panel and the cheat buttons. `ShowNotify` starts a chain of tweens that grows the
 * notice, rests, fades the screen, resets the game and calls back. `ResetAniMission` puts that
 * chain back to its start and has to run before the next notice. Pausing is refused from the
 * notice until that reset. The panel has a chain of its own, which each new showing restarts.
 */
#include "shell/views/IngameView.h"

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumName.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "shell/ScreenLayer.h"
#include "shell/audio/MusicManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/FadeWinDialog.h"

using namespace engine;

namespace {

constexpr float NOTICE_GROW_SECONDS = 0.5F;
constexpr float NOTICE_REST_SECONDS = 0.3F;
constexpr float NOTICE_FADE_SECONDS = 1;
constexpr float LABEL_SLIDE_SECONDS = 1;
constexpr float LABEL_HEIGHT = 10;

// Needs a current mission target, since the pointer is dereferenced right here.
MissionInfo& Target() {
    return *MissionTargetManager::Instance()->CurrentMissionTarget();
}

}  // namespace

void IngameView::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = IngameView;
    type.Field("timeEndPreview", &Self::timeEndPreview).Field("barStarBtn", &Self::barStarBtn);
    type.Field("barStarRect", &Self::barStarRect).Field("canvasIngame", &Self::canvasIngame);
    type.Field("barStar", &Self::barStar).Field("starLst", &Self::starLst).Field("iconChest", &Self::iconChest);
    type.Field("oldChest", &Self::oldChest).Field("goldChest", &Self::goldChest).Field("star", &Self::star);
    type.Field("rectProgress", &Self::rectProgress).Field("iconMission", &Self::iconMission);
    type.Field("iconTarget", &Self::iconTarget).Field("light", &Self::light).Field("buffIcons", &Self::buffIcons);
    type.Field("TrickBonus", &Self::TrickBonus).Field("ChooseBonus", &Self::ChooseBonus);
    type.Field("fade", &Self::fade).Field("finishAllTarget", &Self::finishAllTarget);
    type.Field("notHandlePause", &Self::notHandlePause);
    type.Field("startRoll", &Self::startRoll).Field("endRoll", &Self::endRoll);
    type.Field("timeShow", &Self::timeShow).Field("timeDelayShow", &Self::timeDelayShow);
    type.Field("timeHide", &Self::timeHide).Field("panelTarget", &Self::panelTarget);
    type.Field("posStart", &Self::posStart).Field("posShow", &Self::posShow).Field("posEnd", &Self::posEnd);
    type.Field("detailTarget", &Self::detailTarget).Handler("ShowIconBuff", &Self::ShowIconBuff);
}

// Finds the parts by their paths below this object, so renaming one in the scene means changing it
// here too.
void IngameView::OnCreate() {
    pauseRect = &Owner().At("btn_pause");
    progressBarPreview = &Owner().At("FrameProgressBar");
    const Object& progress = progressBarPreview->At("Progress");
    progressPreview = &progress.Require<Image>();
    detailMission = &progress.At<Text>("Content");
    detailPreview = &progress.At<Text>("Detail");
    labelProgress = &progress.At("labelProgress");
    currentDoing = &labelProgress->At<Text>("CurrentDoing");
    contentFinishText = finishAllTarget->GetInChildren<Text>();

    pauseRect->Require<Button>().onClick.Add(this, &IngameView::Pause);
    TrickBonus->onClick.Add(this, &IngameView::CheatBonus);
    ChooseBonus->onClick.Add(this, &IngameView::ChooseCheat);
    notHandlePause->SetActive(false);
    for (Button* icon : buffIcons) {
        // Leaves the help dialog as the icon's one action. The icons stay hidden until
        // `ShowIconBuff` shows those of the marked items.
        icon->onClick.RemoveAllListeners();
        icon->onClick.Add(this, &IngameView::ShowHelpDialog);
        icon->Owner().SetActive(false);
    }
}

// The notice blocks pausing because its chain ends by resetting the game, and a dialog opened
// midway would be caught in that.
bool IngameView::CanPause() const {
    return !m_noticeShown && Gameplay::Instance()->IsPlaying();
}

void IngameView::Pause() {
    if (!CanPause()) return;
    Shared<Mixer>().SetPaused(true);
    MusicManager::Instance()->MuteAll();
    DialogManager::Instance()->ShowDialog(DialogIndex::IGM);
    Gameplay::Instance()->OnPauseGame(true);
}

// Unlike `Pause`, this leaves the mixer and the music alone.
void IngameView::ShowHelpDialog() {
    if (!CanPause()) return;
    Gameplay::Instance()->OnPauseGame(true);
    DialogManager::Instance()->ShowDialog(DialogIndex::Help);
}

void IngameView::ShowIconBuff() {
    const Gameplay* gameplay = Gameplay::Instance();
    // A slot's index is taken as the `ConsumeType`, so the order of `buffIcons` must follow that
    // enum. Without a gameplay the icons stay as they are.
    for (size_t slot = 0; gameplay && slot < buffIcons.size(); ++slot) {
        buffIcons[slot]->Owner().SetActive(gameplay->IsStarterItemMarked(static_cast<ConsumeType>(slot)));
    }
}

void IngameView::ShowMissionProgress(bool isStatus) {
    progressBarPreview->SetActive(isStatus);
}

void IngameView::ActivePauseButton(bool isActive) {
    pauseRect->SetActive(isActive);
}

// Without a touch the answer is false.
bool IngameView::IsContainButton(const Object& btn) const {
    const std::optional<Touch> touch = Input::GetTouch();
    return touch && ScreenLayer::IsAtButton(touch->position, btn);
}

// The texts and the award are brought up to date on every call. The notice starts just once until
// `ResetAniMission`, and the callback of a call made meanwhile is dropped.
void IngameView::ShowNotify(Action callback, const std::string& contentFinish) {
    auto& winDialog = DialogManager::Instance()->Find<FadeWinDialog>(DialogIndex::FadeWin);
    contentFinishText->text = contentFinish;
    winDialog.titleTarget->text = contentFinish;
    winDialog.Award(Target());
    if (std::exchange(m_noticeShown, true)) return;

    notHandlePause->SetActive(true);
    fade->Owner().SetActive(true);
    // Grows from the zero scale that `ResetAniMission` leaves. With 0.5 seconds of growth, 0.3 of
    // rest and 1 of fade, the callback comes after about 1.8 seconds.
    Tween::Scale(*finishAllTarget, 1, NOTICE_GROW_SECONDS)
        .SetEase(Ease::OutElastic)
        .OnComplete([this, callback = std::move(callback)] {
            MusicManager::Instance()->StopSoundBonus();
            Tween::Delay(this, NOTICE_REST_SECONDS, [this, callback] { FadeOut(callback); });
        });
}

void IngameView::FadeOut(Action callback) {
    MusicManager::Instance()->StopSoundBonus();
    // The cover goes from its present opacity to full, so the reset below happens out of sight.
    Tween::To(this, fade->color.a, 1, NOTICE_FADE_SECONDS)
        .SetEase(Ease::InQuad)
        .OnComplete([callback = std::move(callback)] {
            Gameplay::Instance()->ResetGame();
            MusicManager::Instance()->MuteAll();
            // Runs last, so the callback finds the game already reset and the music muted.
            if (callback) callback();
        });
}

// Frees the pause button again and restores what the notice changed: the cover is clear and
// inactive, and the notice has no size.
void IngameView::ResetAniMission() {
    m_noticeShown = false;
    notHandlePause->SetActive(false);
    fade->color = Color{}.WithAlpha(0);
    fade->Owner().SetActive(false);
    light->SetActive(false);
    finishAllTarget->scale = Vec2{0};
}

void IngameView::CalPosPercentProgress(int maxTarget) {
    // Without a positive target there is nothing to divide by, and the label stays where it is.
    if (maxTarget <= 0) return;
    const float length = endRoll->LocalPosition().x - startRoll->LocalPosition().x;
    // With 300 between the markers, a target of 60 and 20 done, the label slides to 100. The two
    // markers give the length alone; the result counts from the origin of the label's parent.
    const float x = length / static_cast<float>(maxTarget) * static_cast<float>(Target().doing);
    Tween::Value(labelProgress, labelProgress->LocalPosition().x, x, LABEL_SLIDE_SECONDS, [this](float value) {
        labelProgress->SetLocalPosition({value, LABEL_HEIGHT});
    });
}

void IngameView::ShowPanelTarget(int indexTarget) {
    RestartPos();
    // An index outside this range keeps the previous text, but the panel still slides in.
    if (indexTarget >= 1 && indexTarget <= MissionInfo::STARS) {
        detailTarget->text = FillMissionText(Target().description, Target().Threshold(indexTarget));
    }
    // The slide in, the rest and the slide out each keep their tween in a slot of their own, so
    // `RestartPos` can stop the chain at any stage.
    m_Tweens[0] = Tween::To(this, panelTarget->position.x, posShow->position.x, timeShow).OnComplete([this] {
        m_Tweens[1] = Tween::Delay(this, timeDelayShow, [this] { SlideTargetOut(); });
    });
}

void IngameView::SlideTargetOut() {
    // When the panel is out, it jumps back to the start marker, ready for the next showing.
    m_Tweens[2] = Tween::To(this, panelTarget->position.x, posEnd->position.x, timeHide)
                      .SetEase(Ease::InOutBack)
                      .OnComplete([this] { RestartPos(); });
}

void IngameView::RestartPos() {
    // The tweens are stopped before the panel is placed, or a running one would pull it away
    // again.
    for (const Tween& tween : m_Tweens) tween.Stop();
    panelTarget->SetWorldPosition(posStart->WorldPosition());
}

void IngameView::CheatBonus() {
    // Moves on at least one step, wraps from the last type to the first, and passes over the two
    // types named below. For example, from the type just before `UFO` it lands on the next one
    // that is neither.
    do {
        indexCheat = static_cast<BonusType>((static_cast<int>(indexCheat) + 1) % BONUS_TYPE_COUNT);
    } while (indexCheat == BonusType::UFO || indexCheat == BonusType::Mecha);
    TrickBonus->Owner().GetInChildren<Text>()->text = EnumName(indexCheat);
}

void IngameView::ChooseCheat() {
    // Gives the type that `CheatBonus` last put on the button, or the initial one if it was not
    // pressed.
    Gameplay::Instance()->OnGainBonus(indexCheat);
}
