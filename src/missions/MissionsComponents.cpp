/*
 * Hands component classes to the engine's registry, in a few calls that roughly follow the
 * folders. The classes are passed as template arguments, which is why their headers are brought
 * together here. Nothing in these lists makes the compiler notice a component that was left out,
 * so a new one has to be added by hand.
 */
#include "missions/MissionsComponents.h"

#include "engine/scene/Registry.h"
#include "missions/daily/MissionManager.h"
#include "missions/daily/SlotMission.h"
#include "missions/daily/UIPanelMission.h"
#include "missions/fortune/FixFortune.h"
#include "missions/fortune/FortuneContent.h"
#include "missions/fortune/FortuneDialog.h"
#include "missions/fortune/FortuneStartDialog.h"
#include "missions/fortune/LuckySpin.h"
#include "missions/quests/MissionScreen.h"
#include "missions/quests/QuestEntry.h"
#include "missions/quests/QuestMgr.h"
#include "missions/rewards/DailyGiftDialog.h"
#include "missions/rewards/DailyGiftManager.h"
#include "missions/rewards/EventChest.h"
#include "missions/rewards/OfferDialogs.h"
#include "missions/rewards/UIChest.h"
#include "missions/rewards/UITokenReward.h"
#include "missions/scratch/ScratchCard.h"
#include "missions/scratch/ScratchCover.h"
#include "missions/targets/MissionConfig.h"
#include "missions/targets/MissionDataManager.h"
#include "missions/targets/MissionInfoDialog.h"
#include "missions/targets/MissionTargetManager.h"
#include "missions/tutorials/TutBuyHatDialog.h"
#include "missions/tutorials/TutFortuneDialog.h"
#include "missions/tutorials/TutUpgradeDialog.h"

void AddMissionsComponents(engine::Registry& registry) {
    registry.Add<MissionConfig, MissionDataManager, MissionInfoDialog, MissionTargetManager>();
    registry.Add<MissionManager, SlotMission, UIPanelMission>();
    registry
        .Add<DailyGiftDialog, DailyGiftManager, EventChest, UIChest, UITokenReward, UITrigger_Ads, UITrigger_Token>();
    registry.Add<FixFortune, FortuneContent, FortuneDialog, FortuneStartDialog, LuckySpin>();
    // The numbered classes are components of their own, listed beside their dialog; one that is
    // added to a tutorial needs its own entry here.
    registry.Add<TutBuyHatDialog, TutStep0, TutStep1, TutStep2, TutStep3, TutStep4, TutStep5>();
    registry.Add<TutFortuneDialog, TutFortune0, TutFortune1, TutFortune2, TutFortune3, TutFortune4>();
    registry.Add<TutUpgradeDialog, TutUpgrade0, TutUpgrade1, TutUpgrade2, TutUpgrade3, TutUpgrade4, TutUpgrade5>();
    registry.Add<MissionScreen, QuestEntry, QuestMgr, ScratchCard, ScratchCover>();
}
