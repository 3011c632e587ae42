/*
 * Runs the daily gifts from the menu. At the start a routine waits for an idle menu and may open
 * the dialog, while Update brings the gift button back when the day changes. The day and the gift
 * index are kept in the saved user data, and ShowUI is where a new day resets both. After each
 * claim the rows are redrawn from that index.
 */
#include "missions/rewards/DailyGiftManager.h"

#include "engine/core/DateTime.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/rewards/DailyGiftDialog.h"
#include "missions/rewards/UITokenReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

/// Seconds from the first sight of the menu.
constexpr float OPENING_DELAY = 0.5F;

UserData& User() {
    return LocalPlayerProfile::Instance()->gameData();
}

/// Elsewhere the gifts would open over a run, or take the place of a reward that is waiting to be claimed.
bool IsMenuIdle() {
    const DialogManager& dialogs = *DialogManager::Instance();
    return ViewManager::Instance()->IsVisible(ViewIndex::MainMenu) && !dialogs.IsVisible(DialogIndex::Reward) &&
           !dialogs.IsVisible(DialogIndex::LoadingPopupNative);
}

}  // namespace

int DailyGiftManager::CurDay() {
    return DateTime::Now().Day();
}

bool DailyGiftManager::IsChangeDay() {
    return User().CurDay() != CurDay();
}

void DailyGiftManager::SetDay(int day) {
    User().SetCurDay(day);
}

void DailyGiftManager::Start() {
    uiDailygift = &Owner().Require<UIElement>();
    btnDailyGift = MainMenuView::Instance()->dailyGift;
    // At least one row must be found, since GiftsLeft takes the number of gifts from the first.
    dailyGiftDialogs = Owner().GetAllInChildren<DailyGiftDialog>();
    StartRoutine(OpenAtStart());
}

Routine DailyGiftManager::OpenAtStart() {
    while (!ViewManager::Instance()->IsVisible(ViewIndex::MainMenu)) co_await NextFrame{};
    // The menu may be left or a dialog may open during this delay, hence the second wait below.
    co_await Seconds{OPENING_DELAY};
    while (!IsMenuIdle()) co_await NextFrame{};
    if (GiftsLeft() <= 0 && !IsChangeDay()) btnDailyGift->SetActive(false);
    if (LocalStatisticsTracker::Instance()->trackingData.playerData.numberOfPlayTime > 1) ShowUI(true);
}

// The day counts as changed until ShowUI stores the new one, so the button stays up until then.
void DailyGiftManager::Update() {
    if (btnDailyGift && !btnDailyGift->IsActiveSelf() && IsChangeDay()) btnDailyGift->SetActive(true);
}

// With 7 gifts and an index of 5, 2 are left.
int DailyGiftManager::GiftsLeft() const {
    return static_cast<int>(dailyGiftDialogs.front()->lstDailyGift.size()) - User().IndexDailyGift();
}

void DailyGiftManager::ShowUI(bool isStart) {
    // The reset must come before GiftsLeft is read below, or yesterday's finished row would keep
    // the dialog shut on a new day.
    if (IsChangeDay()) {
        User().SetIndexDailyGift(0);
        SetDay(CurDay());
    }
    DialogManager& dialogs = *DialogManager::Instance();
    if (isStart && GiftsLeft() <= 0) {
        dialogs.HideDialog(DialogIndex::Daily_gift);
    } else if (!uiDailygift->IsVisible()) {
        dialogs.ShowDialog(DialogIndex::Daily_gift);
    }
    CheckGiftAvailable();
}

void DailyGiftManager::CheckGiftAvailable() const {
    for (const DailyGiftDialog* row : dailyGiftDialogs) row->CheckGiftAvailable();
}

void DailyGiftManager::CloseDailyGift() {
    // This runs before HandleGetGift raises the index, so the gift being taken still counts: 1
    // left means it is the last.
    if (GiftsLeft() > 1) return;
    btnDailyGift->SetActive(false);
    DialogManager::Instance()->HideDialog(DialogIndex::Daily_gift);
}

void DailyGiftManager::HandleGetGift() {
    User().SetIndexDailyGift(User().IndexDailyGift() + 1);
    // The Reward dialog serves other prizes too, and a handler left attached would count those as
    // daily gifts.
    UITokenReward::Instance()->callback.Remove(this, &DailyGiftManager::HandleGetGift);
    CheckGiftAvailable();
}
