/*
 * Plays a short roulette that ends in a run. `ResetSpinTimes` deals the buffs to the cards and
 * allows one spin; `Spin` sets the strip moving, its arrival calls `RunFinishHandle`, and after
 * the blinking `StartRun` switches the view and starts the game.
 */
#include "missions/fortune/FortuneStartDialog.h"

#include "engine/audio/UiSound.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/config/BuffInfo.h"
#include "run/Gameplay.h"
#include "shell/BackBtnManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/IngameView.h"
#include "shell/views/ViewManager.h"
#include "shell/widgets/HorizontalScrollSnapRandom.h"

using namespace engine;

namespace {

/// The strip passes the first two cards, and stops on one of the next ten.
constexpr int FIRST_WINNING_PAGE = 2;
constexpr int WINNING_PAGES = 10;
constexpr int BLINK_TOGGLES = 6;
constexpr float PAUSE_AFTER_BLINKING = 0.15F;

}  // namespace

void FortuneStartDialog::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = FortuneStartDialog;
    type.Field("Spinning", &Self::Spinning).Field("tapToPlayText", &Self::tapToPlayText);
    type.Field("scrollRect", &Self::scrollRect).Field("buffInfos", &Self::buffInfos).Field("buffMax", &Self::buffMax);
    type.Field("btnPlay", &Self::btnPlay).Field("select", &Self::select).Field("timeLoop", &Self::timeLoop);
    type.Handler("Spin", &Self::Spin);
}

void FortuneStartDialog::ShowRunning(bool running) const {
    tapToPlayText->SetActive(!running);
    for (Object* object : {Spinning, &scrollRect->Owner(), select}) object->SetActive(running);
}

void FortuneStartDialog::ResetSpinTimes() {
    ShowRunning(false);
    btnPlay->interactable = true;
    spinTime = 1;
    // The buffs repeat along the strip: with `buffMax` 4 the cards get 0, 1, 2, 3, 0, 1 and so on.
    // The lower bound of 1 prevents a remainder by zero.
    for (int card = 0; card < std::ssize(buffInfos); ++card) buffInfos[card]->buffId = card % std::max(buffMax, 1);
}

void FortuneStartDialog::Spin() {
    ShowRunning(true);
    if (spinTime-- <= 0) return;
    btnPlay->interactable = false;
    // Else the run could begin under the question whether to quit. The switch of views allows the key again.
    BackBtnManager::Instance()->canBackBtn = false;
    scrollRect->MovingToIndex(Random::Range(0, WINNING_PAGES), FIRST_WINNING_PAGE);
    Event<>& arrived = HorizontalScrollSnapRandom::OnRunFinishHandle();
    // The event is static and outlives a single spin, so the old registration goes first;
    // otherwise one arrival could mark and blink twice.
    arrived.Remove(this, &FortuneStartDialog::RunFinishHandle);
    arrived.Add(this, &FortuneStartDialog::RunFinishHandle);
}

void FortuneStartDialog::RunFinishHandle() {
    UiSound::Play("sfxChest");
    // The buff is marked before the icons are refreshed. `at` throws if the strip has more pages
    // than there are cards.
    Gameplay::Instance()->m_markStarterItems.at(buffInfos.at(scrollRect->CurrentPage())->buffId) = true;
    ViewManager::Instance()->Find<IngameView>(ViewIndex::InGame).ShowIconBuff();
    Blink(BLINK_TOGGLES);
}

void FortuneStartDialog::Blink(int togglesLeft) {
    // Even counts light the frame: from 6 it goes on, off, on, off, on, off and ends lit at 0.
    // With `timeLoop` at 0.1 that takes 0.6 seconds, and the pause makes it 0.75 before the run.
    select->SetActive(togglesLeft % 2 == 0);
    if (togglesLeft > 0) {
        Tween::Delay(this, timeLoop, [this, togglesLeft] { Blink(togglesLeft - 1); });
    } else {
        Tween::Delay(this, PAUSE_AFTER_BLINKING, StartRun);
    }
}

void FortuneStartDialog::StartRun() {
    const auto play = [] {
        ViewManager::Instance()->SwitchView(ViewIndex::InGame);
        Gameplay::Instance()->PlayGame();
    };
    DialogManager::Instance()->ShowDialog(DialogIndex::LoadingPopupNative, play, /*isShowInstance=*/true);
}
