#pragma once

#include <array>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "missions/targets/UIMissionTarget.h"

namespace engine {
class Button;
class Image;
class UIElement;
struct Picture;
}  // namespace engine
class FortuneStartDialog;
class UIBuff;
class UIShop;

/// The screen between runs. It opens the dialogs, starts a run, and plays the stars that close a finished mission
/// target and bring in the next.
class MainMenuView : public Singleton<MainMenuView> {
public:
    /// Fires each time that the view manager shows this view.
    engine::Event<> OnShow;

    // Found by their names when the view starts; null when there is none.
    engine::Button* settingBtn_P = nullptr;
    engine::Button* leaderboardBtn_P = nullptr;
    engine::Button* missionBtn_P = nullptr;
    engine::Button* shopBtn_P = nullptr;
    engine::Button* dailyGiftBtn_P = nullptr;
    engine::Button* tapToPlayBtn_P = nullptr;
    engine::Button* upgradeBtn_P = nullptr;
    engine::Button* spinBtn = nullptr;

    // Widgets that the shop and the missions drive.
    engine::Object* dailyGift = nullptr;
    engine::Object* iconNotify = nullptr;
    engine::UIElement* panelStatus = nullptr;
    UIMissionTarget missionTarget;
    engine::Image* iconMission = nullptr;
    UIBuff* uiBuff = nullptr;
    FortuneStartDialog* fortuneStart = nullptr;
    engine::Object* BotButton = nullptr;

    static void Describe(engine::TypeInfo& type);
    /// Hooks for the shop tutorials; the menu itself never fires them.
    static engine::Event<>& OnPressShop();
    static engine::Event<>& OnPressUpgrade();

    /// Starts a run, unless the rating prompt is due or a coin boost waits for its ad.
    void Play();
    /// The rating prompt is due; the rating dialog clears it.
    bool CanShowRate() const { return canShowRate; }
    void SetCanShowRate(bool value) { canShowRate = value; }

    void ShowInfoDialog();
    void ShowSetting();
    void ShowShop();
    void ShowShopHat();
    void ShowShopUpgrade();
    void ShowDailyGift();
    void ShowFortune();
    void ShowLeaderboard() {}
    void ShowMission() {}
    /// Shows the shop, and answers it.
    UIShop* GetUIShop();

    /// With true, covers the menu, flies the target's stars to the leaderboard button and changes the target.
    void StatusStarFrame(bool isActive);
    void UpdateStarFrame();
    void UpdateChest();
    void SetStar(bool isStar1, bool isStar2, bool isStar3);
    /// Flies the shown stars one after the other, then calls `callback`.
    void RunAniChangeMission(engine::Action callback);
    void ChangeMission();

    bool IsHaveTut() const { return false; }
    bool IsVisibleDialogTut() const;
    void CheckTut() {}

    // Test controls; no button of the shipped menu is bound to them.
    void TestAnimStar();
    void InitZombieCountWhenStart();
    void CheatDiamond();

private:
    void OnCreate() override { RecordInstance(); }
    void Start() override;
    void OfferAd();
    void FlyStarsFrom(size_t first, engine::Action callback);
    void AniStar(engine::Object& rect, int indexStar, engine::Action callback);
    void CountFinishedMission();

    bool mIsFirstEnterGame = true;
    bool canShowRate = false;
    /// The rating prompt comes after every so many finished targets.
    int numberMissionShowRate = 3;
    engine::Object* btnDailyGift = nullptr;
    engine::Button* initZombie = nullptr;
    int init = 1;
    engine::Button* btnInfoMission = nullptr;

    engine::Object* panelAniMission = nullptr;
    engine::Object* refeshBtn = nullptr;
    engine::Object* starFrame = nullptr;
    std::array<engine::Object*, 3> stars{};
    engine::Image* chestIcon = nullptr;
    const engine::Picture* oldChest = nullptr;
    const engine::Picture* goldChest = nullptr;
    engine::Object* leaderboardRect = nullptr;
    engine::Object* effectLeaderboard = nullptr;
    engine::Object* frameMission = nullptr;
    engine::Object* startPosFrameMission = nullptr;
    engine::Object* showPosFrameMission = nullptr;
    engine::Object* endPosFrameMission = nullptr;
};
