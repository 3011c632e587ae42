/*
 * Decides what a press of the back key does, from the list of views and dialogs on the screen.
 * Update passes a press to HideCurUI, which tries the special cases in a fixed order and stops at
 * the first that applies; only then is the top entry closed as an ordinary view or dialog. Views
 * are kept below dialogs in the list, and an entry is told to be one or the other by its name.
 * Update also pauses a run when the application regains the focus.
 */
#include "shell/BackBtnManager.h"

#include "engine/App.h"
#include "engine/input/Input.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "missions/rewards/UIChest.h"
#include "missions/rewards/UITokenReward.h"
#include "run/Gameplay.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UIPopupToast.h"
#include "shell/dialogs/UISecondChance.h"
#include "shell/settings/RateDialog.h"
#include "shell/views/IngameView.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

bool IsView(const UIElement* ui) {
    return ViewManager::IndexOf(ui->Name()) != ViewIndex::None;
}

bool IsOpen(DialogIndex dialog) {
    return DialogManager::Instance()->IsVisible(dialog);
}

bool HasDoneTutorial() {
    return LocalPlayerProfile::Instance()->gameData().HasDoneTutorial();
}

/// Null while the HUD is not on the screen.
IngameView* VisibleHud() {
    const ViewManager& views = *ViewManager::Instance();
    return views.IsVisible(ViewIndex::InGame) ? &views.Find<IngameView>(ViewIndex::InGame) : nullptr;
}

}  // namespace

void BackBtnManager::AddLstBack(UIElement* ui) {
    // Entries are compared by name, so a second object with a listed name is not added.
    if (std::ranges::find(lstBack, ui->Name(), &UIElement::Name) != lstBack.end()) return;
    auto place = lstBack.end();
    // A view is placed right above the topmost view. With [view A, dialog D] listed, view B gives
    // [A, B, D], and a press still closes D first; a dialog goes to the end.
    if (IsView(ui)) {
        while (place != lstBack.begin() && !IsView(*std::prev(place))) --place;
    }
    lstBack.insert(place, ui);
}

void BackBtnManager::RemoveLstBack(const UIElement* ui) {
    std::erase(lstBack, ui);
}

UIElement* BackBtnManager::GetLastView(const UIElement* ui) const {
    const auto isOtherView = [&](const UIElement* entry) { return entry->Name() != ui->Name() && IsView(entry); };
    // Searches from the end, so the topmost match wins. Comparing names also skips another object
    // with the same name as `ui`.
    const auto found = std::find_if(lstBack.rbegin(), lstBack.rend(), isOtherView);
    return found == lstBack.rend() ? nullptr : *found;
}

void BackBtnManager::Update() {
    // After an early return isFocus is still set, so a return of the focus waits for a later
    // frame.
    if (Input::WentUp(Key::Back) && !HandleBackKey()) return;
    // The flag is cleared as it is read, so one return of the focus is handled once.
    if (std::exchange(isFocus, false)) HandleFocus();
}

bool BackBtnManager::HandleBackKey() {
    // Guards the calls of back() and at() further down, which need at least one entry.
    if (lstBack.empty()) return true;
    if (MainMenuView::Instance()->IsVisibleDialogTut() || !HasDoneTutorial()) return false;
    HideCurUI(static_cast<int>(lstBack.size()) - 1);
    // A press that closed the information panel is finished here, without the close sound.
    if (backPanelInfo) return false;
    SimpleSoundManager::Instance()->PlayMusic(GameDefine::SOUND_EVENT::Close_Button, true, false);
    return true;
}

void BackBtnManager::HandleFocus() {
    // Read and cleared even when no run shows, so an ad excuses only one return of the focus.
    const bool returnsFromAd = std::exchange(UISecondChance::watchAds(), false);
    if (IngameView* hud = VisibleHud(); hud && HasDoneTutorial() && !returnsFromAd) hud->Pause();
}

// The list must not be empty. The first checks look at its last entry and HideView and HideDialog
// at `indexInLst`, so callers pass the index of the last one.
void BackBtnManager::HideCurUI(int indexInLst) {
    // Reset before any return, or HandleBackKey would see the result of an earlier press.
    backPanelInfo = false;
    if (!canBackBtn || IsUninterruptible()) return;
    if (ViewManager::IndexOf(lstBack.back()->Name()) == ViewIndex::MainMenu) return ShowPopUpQuit();
    // The order decides when several apply: the panel closes before anything under it, and a
    // visible HUD takes the press before the chest or the reward can.
    if (HandlePanelInfo() || HandleInGame() || HandleUIChest() || HandleUIReward()) return;
    // HideView passes over an entry that is not a view and HideDialog one that is not a dialog, so
    // the kind need not be checked here.
    HideView(indexInLst);
    HideDialog(indexInLst);
}

// These two have work pending that pays the player or starts a run, and closing them would strand it.
bool BackBtnManager::IsUninterruptible() {
    return IsOpen(DialogIndex::FadeWin) || IsOpen(DialogIndex::LoadingPopupNative);
}

void BackBtnManager::ShowPopUpQuit() {
    DialogManager::Instance()->ShowDialog(DialogIndex::PopUp);
    UIPopupToast::Instance()->ShowConfirmPopup("DO YOU WANT TO EXIT THE GAME?", [] { App::Current().RequestQuit(); });
}

bool BackBtnManager::HandlePanelInfo() {
    if (!shopPanelInfo || !shopPanelInfo->IsVisible()) return false;
    backPanelInfo = true;
    // The listeners are dropped before Hide, so that closing the panel by this press does not call
    // them.
    shopPanelInfo->onHidden.RemoveAllListeners();
    shopPanelInfo->Hide();
    return true;
}

bool BackBtnManager::HandleInGame() const {
    IngameView* hud = VisibleHud();
    if (!hud) return false;
    // The HUD stays behind the result of a lost run, but what was opened from that result closes as it does in the
    // menu.
    if (IsOpen(DialogIndex::Result) && DialogManager::IndexOf(lstBack.back()->Name()) != DialogIndex::Result)
        return false;
    // If one of these is open, the press closes it and resumes the run, and goes no further. With
    // neither open, it pauses the run.
    for (const DialogIndex pausing : {DialogIndex::Help, DialogIndex::IGM}) {
        if (!IsOpen(pausing)) continue;
        DialogManager::Instance()->HideDialog(pausing, true);
        Gameplay::Instance()->ResumeFromIGM();
        return true;
    }
    // At the end of a run nothing is paused, but the press still counts as handled, so the HUD
    // itself is not closed.
    if (!isEndGame) hud->Pause();
    return true;
}

bool BackBtnManager::HandleUIChest() {
    if (!IsOpen(DialogIndex::Chest)) return false;
    // While the chest is not open yet, the press has no effect but is still used up, so the dialog
    // stays.
    if (UIChest* chest = UIChest::Instance(); chest->isOpen) {
        chest->ClaimBoost(false);
        canBackBtn = true;
    }
    return true;
}

bool BackBtnManager::HandleUIReward() {
    if (!IsOpen(DialogIndex::Reward)) return false;
    UITokenReward::Instance()->ClaimShown();
    return true;
}

void BackBtnManager::HideView(int indexInLst) {
    UIElement* view = lstBack.at(indexInLst);
    // The lowest entry has nothing beneath it to return to, so it stays; this also keeps the index
    // below from going under 0.
    if (indexInLst == 0 || !IsView(view)) return;
    if (const ViewIndex below = ViewManager::IndexOf(lstBack.at(indexInLst - 1)->Name()); below != ViewIndex::None) {
        // With the views [A, B] and B on top, this switches to A. B leaves the list only when
        // SwitchView runs the callback.
        ViewManager::Instance()->SwitchView(below, false, [this, view] { RemoveLstBack(view); });
    } else {
        ViewManager::Instance()->HideViewPushBackKey(ViewManager::IndexOf(view->Name()));
    }
}

void BackBtnManager::HideDialog(int indexInLst) {
    DialogManager& dialogs = *DialogManager::Instance();
    const DialogIndex dialog = DialogManager::IndexOf(lstBack.at(indexInLst)->Name());
    if (dialog == DialogIndex::None) return;
    // Play is refused until the rating prompt has had an answer, so closing it counts as one.
    if (dialog == DialogIndex::Rating) return dialogs.Find<RateDialog>(dialog).LostRewardRate();
    dialogs.HideDialog(dialog, true);
    if (dialog == DialogIndex::Fortune) MusicManager::Instance()->RunSoundBG();
}
