#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

struct CatalogueItem;
struct Mission;
namespace engine {
class Image;
class Text;
}  // namespace engine

/// One slot of the daily missions: it draws a task, follows it in the statistics and pays its reward. Without a task it
/// is not done and keeps the look of its template.
class SlotMission : public engine::Component {
public:
    /// The saved id, progress and goal of a slot without a task.
    static constexpr int EMPTY = -1;

    static void Describe(engine::TypeInfo& type);

    /// Lists the tasks of that slot that the player can meet.
    void ReloadMissionInSlot(int slotNumber);
    /// Takes up the slot's saved task, or draws one.
    void CreateMission(int slotNumber);
    void ShowMisison();
    /// Takes the progress from the statistics.
    void UpdateProgress();
    /// Shows the claim button or the progress. True when the task is done and not claimed.
    bool CheckClaimMission();
    bool CheckDoneMission();
    /// Hands the task's reward to the Reward dialog.
    void ClaimRewardMission();
    void UpdateCountDown(const std::string& time);

private:
    void OnCreate() override;
    /// Null when the slot has none.
    Mission* curMissionInSlot() const;
    bool IsClaimed() const;
    void CountPossessions();
    bool CanBeMet(const Mission& task) const;
    void ShowProgress(const Mission& task, std::string_view separator);
    void ShowClaim(bool claimable);
    void HandleClaimRewardMission();

    engine::Object* enableMission = nullptr;
    engine::Object* disableMission = nullptr;
    engine::Text* descriptionLbl = nullptr;
    engine::Text* rewardLbl = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Object* progressPanel = nullptr;
    engine::Image* progress = nullptr;
    engine::Text* curProgressLbl = nullptr;
    engine::Object* claimPanel = nullptr;
    engine::Text* timeCountDownLbl = nullptr;

    // What there is to buy and what the player has, so that no task asks for a purchase that cannot be made.
    std::vector<const CatalogueItem*> coinHat, tokenHat, videoHat;
    int countOwnCoinHat = 0;
    int countOwnTokenHat = 0;
    int countOwnVideoHat = 0;
    int countAllOwnHat = 0;
    int countAllHat = 0;
    int countOwnUpgrade = 0;
    int countAllUpgrade = 0;

    /// The ids of the tasks that it may draw.
    std::vector<int> missions;
    int slot = 0;
    int m_taskId = EMPTY;
};
