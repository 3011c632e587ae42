#pragma once

#include "engine/routines/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
struct MissionInfo;

/// The result dialog, which closes a run that reached no star. It counts up the target's progress and the run's gold,
/// and credits that gold and the best result.
class UIResult : public engine::Component {
public:
    /// The target to report; set it before the dialog is shown.
    MissionInfo* currentMissionFailed = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Clears the figures and offers the ad again.
    void StartInit();
    /// Starts the count-up, credits the run's result and restarts the target; once for each `StartInit`.
    void InitScore();
    void UpdateScore(float score);
    void UpdateGold(float gold);
    void ShowAdsAndGetCoin(int coin);
    void MoveToShop();
    /// The ad break, then the menu.
    void PlayAgain();
    void PlaySoundBG();
    void RebootMission();
    void ShowRateUI();

private:
    void OnCreate() override;
    void Start() override;
    void OnAppQuit() override { InitScore(); }
    void CountUp(int progress, int gold);

    bool canShowRate = false;
    bool m_resultIsDue = false;
    engine::Tween m_counting;
    engine::Object* frameTop_Portrail = nullptr;
    engine::Text* txtScore_Portrail = nullptr;
    engine::Text* txtGoldCollect_Portrail = nullptr;
    engine::Text* detail_Portrail = nullptr;
    engine::Button* btnAds_Portrail = nullptr;
    engine::Button* btnShop_Portrail = nullptr;
    engine::Button* btnPlayAgain_Portrail = nullptr;
};
