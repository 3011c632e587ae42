#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class SlotMission;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// Lists the slots of the daily missions, counts those that are done and gives a chest for all of them.
class UIPanelMission : public engine::Component {
public:
    /// Every slot is done and today's chest is still to be taken.
    bool bigRewardAvailable = false;

    /// The menu's notice icon; nothing lights it.
    engine::Object* iconNotify = nullptr;

    /// Finds the widgets; the slots are those under the first child. Once.
    void Init();
    void CreateAndReloadMission();
    void UpdateCountDown(const std::string& time);
    void CheckNotify();
    void CheckFinishAllMission();

private:
    void ClaimBigReward();
    void HandleClaimBigReward();
    /// True shows the progress, false the claim button.
    void StatusProgressAndClaim(bool isStatus);
    static void CloseDialog();

    std::vector<SlotMission*> listSlotMission;
    engine::Object* bigReward_Progress = nullptr;
    engine::Image* bigReward_Progress_Img = nullptr;
    engine::Object* bigReward_Claim = nullptr;
    engine::Button* bigReward_Claim_Btn = nullptr;
    engine::Text* progressLb = nullptr;
    engine::Button* btnClose = nullptr;
};
