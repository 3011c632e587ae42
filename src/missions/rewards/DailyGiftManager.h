#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

class DailyGiftDialog;
namespace engine {
class UIElement;
}

/// Keeps track of the day's gifts: it starts the row again on a new day, shows the menu's gift button while any are
/// left and, from the second launch on, opens their dialog by itself.
class DailyGiftManager : public Singleton<DailyGiftManager> {
public:
    /// Today's day of the month, in local time.
    static int CurDay();
    /// Only the day of the month is stored, so the same day of another month is no new day.
    static bool IsChangeDay();
    static void SetDay(int day);

    /// Opens the dialog; at the start of the game only while gifts are left.
    void ShowUI(bool isStart);
    void CheckGiftAvailable() const;

    /// The Reward dialog calls these two, in this order, when a gift is taken.
    void CloseDailyGift();
    void HandleGetGift();

private:
    void Start() override;
    void Update() override;
    engine::Routine OpenAtStart();
    int GiftsLeft() const;

    engine::UIElement* uiDailygift = nullptr;
    engine::Weak<engine::Object> btnDailyGift;
    std::vector<DailyGiftDialog*> dailyGiftDialogs;
};
