#pragma once

/// A dialog's name is also that of its template under "Dialogs/", of its object and of its UI element.
enum class DialogIndex {
    None = -1,
    Daily_gift = 0,
    Daily_mission = 1,
    Fortune = 2,
    Help = 3,
    IGM = 5,  ///< The pause menu.
    LoadingPopup = 6,
    PopUp = 7,
    Rating = 8,
    Result = 9,
    Reward = 10,
    Second_Chance = 11,
    Setting = 12,
    Transform = 13,
    Trigger_ADS = 14,
    Trigger_Token = 16,
    Chest = 17,
    PanelBlack = 18,
    Leaderboard = 19,
    Shop = 20,
    FadeWin = 21,  ///< Mission complete.
    Mission_Info = 22,
    TutorialBuyHat = 23,
    TutorialFortune = 24,
    TutorialUpgrade = 25,
    LoadingPopupNative = 26,  ///< The native-ad break.
    COUNT = 27,
};

struct DialogConfig {};

/// The base of what a dialog could be given when it is shown.
struct DialogParam {};

struct SecondChangeDialogParam : DialogParam {
    int zombieAmountReborn = 0;
};
