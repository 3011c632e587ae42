#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/defines/GameEnums.h"
#include "foundation/statistics/Printable.h"

// The sections of the statistics file that are never reset. The field names are the stored names.

/// Who the player is on the leaderboard, and how far they have come.
struct PlayerData : Printable<PlayerData> {
    int countShowTutUpgrade = 0;
    bool allowShowTutUpgrade = false;
    int countShowTutBuyHat = 0;
    bool allowShowTutBuyHat = false;
    int countShowTutFortune = 0;
    bool allowShowTutFortune = false;
    int numberFinishMission = 0;
    int numberOfPlayTime = 0;       ///< Launches of the game; 1 during the first.
    int numberSessionPlay = 0;      ///< Runs started.
    engine::DateTime lastPlayTime;  ///< The start of the last run, in universal time.
    std::string userID;             ///< Ten digits, made at the first launch.
    int userRank = 0;
    std::string userName;
    int maxScore = 0;  ///< The mission stars of a lifetime, which are the leaderboard's score.

    void Describe(JsonRecord& json);
};

struct ShopData : Printable<ShopData> {
    int amountConsumeGold = 0;
    int amountConsumeToken = 0;  ///< Gems spent.
    int numberOfBoughtUpgarade = 0;
    int numberOfBoughtHat = 0;
    int numberOfEquippedHat = 0;
    int numberOfBoughtTheme = 0;

    void Describe(JsonRecord& json);
};

/// The totals of all runs. Callers name it `LocalStatisticsTracker::IngameData`.
struct RunTotals : Printable<RunTotals> {
    int numberOfReviveTime = 0;
    int numberOfHumanCollect = 0;
    int numberOfVehicleDestroy = 0;
    int numberOfMovingCarDestroy = 0;
    int numberOfBonusCollect = 0;
    int numberOfCoinsCollect = 0;
    std::vector<int> numberApperBonusTime = std::vector<int>(BONUS_TYPE_COUNT);  ///< By BonusType.

    void Describe(JsonRecord& json);
};

struct LuckySpinTrack : Printable<LuckySpinTrack> {
    static constexpr int GIFT_KINDS = 7;

    int numberOfSpinTime = 0;
    std::vector<int> amoutRecieveGift = std::vector<int>(GIFT_KINDS);

    void Describe(JsonRecord& json);
};

struct AdsTrack : Printable<AdsTrack> {
    int watchIntersialAdsTime = 0;
    int watchRewardAdsTime = 0;
    int finishRewardAdsTime = 0;

    void Describe(JsonRecord& json);
};
