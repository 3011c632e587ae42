#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameEnums.h"

namespace engine {
class Button;
class Image;
class Text;
struct Picture;
}  // namespace engine

/// The run's heads-up display: the pause button, the starter buffs, the mission target's bar and panel, and the notice
/// that ends a run in which a star was reached.
class IngameView : public engine::Component {
public:
    // Widgets that the mission target manager drives.
    float timeEndPreview = 0;
    engine::Button* barStarBtn = nullptr;
    engine::Object* barStarRect = nullptr;
    engine::Object* barStar = nullptr;
    engine::Object* canvasIngame = nullptr;
    std::array<engine::Object*, 3> starLst{};
    engine::Image* iconChest = nullptr;
    const engine::Picture* oldChest = nullptr;
    const engine::Picture* goldChest = nullptr;
    const engine::Picture* star = nullptr;
    engine::Object* rectProgress = nullptr;
    engine::Image* iconMission = nullptr;
    engine::Image* iconTarget = nullptr;
    engine::Text* detailMission = nullptr;
    engine::Text* detailPreview = nullptr;
    engine::Text* currentDoing = nullptr;
    engine::Image* progressPreview = nullptr;
    engine::Object* light = nullptr;

    engine::Object* pauseRect = nullptr;
    /// One for each starter item.
    std::vector<engine::Button*> buffIcons;

    static void Describe(engine::TypeInfo& type);

    /// Silences everything, shows the pause menu and pauses the run; nothing unless `CanPause`.
    void Pause();
    /// A run is playing, and the finish notice has not begun.
    bool CanPause() const;
    void ShowHelpDialog();
    /// Shows the icons of the starter items that the run has marked, and hides the others.
    void ShowIconBuff();
    void ShowMissionProgress(bool isStatus);
    void ActivePauseButton(bool isActive);
    /// Whether the touch lies on or near a button whose pivot is the middle of its left edge.
    bool IsContainButton(const engine::Object& btn) const;

    /// Shows the text, fades the screen, resets the run and calls `callback`. Until `ResetAniMission`, another call
    /// only changes the text: a second reset would wipe the run's result before it has been credited.
    void ShowNotify(engine::Action callback, const std::string& contentFinish);
    /// Takes the finish notice off the screen.
    void ResetAniMission();

    /// Slides the counter along the bar to the target's progress out of `maxTarget`.
    void CalPosPercentProgress(int maxTarget);
    /// Slides in the goal of star 1, 2 or 3, and out again.
    void ShowPanelTarget(int indexTarget);
    /// Takes the target panel back to its start.
    void RestartPos();

    // The test chooser: step through the forms, and start the chosen one.
    void CheatBonus();
    void ChooseCheat();

private:
    void OnCreate() override;
    void SlideTargetOut();
    void FadeOut(engine::Action callback);

    engine::Object* progressBarPreview = nullptr;
    engine::Button* TrickBonus = nullptr;
    engine::Button* ChooseBonus = nullptr;
    BonusType indexCheat = BonusType::None;

    engine::Image* fade = nullptr;
    engine::Object* finishAllTarget = nullptr;
    engine::Text* contentFinishText = nullptr;
    engine::Object* notHandlePause = nullptr;
    bool m_noticeShown = false;

    engine::Object* startRoll = nullptr;
    engine::Object* endRoll = nullptr;
    engine::Object* labelProgress = nullptr;

    float timeShow = 0;
    float timeDelayShow = 0;
    float timeHide = 0;
    engine::Object* panelTarget = nullptr;
    engine::Object* posStart = nullptr;
    engine::Object* posShow = nullptr;
    engine::Object* posEnd = nullptr;
    engine::Text* detailTarget = nullptr;
    /// The target panel's way in, its stay and its way out.
    std::array<engine::Tween, 3> m_Tweens;
};
