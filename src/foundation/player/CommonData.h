#pragma once

#include <optional>
#include <vector>

#include "foundation/defines/GameEnums.h"
#include "foundation/player/BaseData.h"

class JsonRecord;

/// The player's lasting progress, stored under "commonData". Change it through UserData, which marks it for writing.
///
/// The field names are the stored names. The lists are empty until UserData::Verify gives them their lengths.
struct CommonData : BaseData {
    static constexpr int NO_BIRD = -1;

    int potion = 0;
    int nextPotionPercent = 0;
    int lotterUnlockedBackground = 0;
    int gold = 0;
    int gem = 0;
    int brain = 0;  ///< Gathered towards the next scratch card.
    int lastHighestBrain = 0;
    std::vector<int> consumeObjects;
    std::vector<bool> boughtSkillUpgrades;
    std::vector<bool> ownedHats;
    std::vector<bool> equippedHats;
    std::vector<int> ownedEggs;
    int equipedBird0 = NO_BIRD;
    int equipedBird1 = NO_BIRD;
    int indexCurrentThemeSelect = 0;
    int indexPreThemeSelect = 0;
    int currentBoost = 0;  ///< The multiplier of the running coin boost; 0 for none.
    int timeBoost = 0;     ///< Its seconds left.
    bool bgmStatus = true;
    bool soundStatus = true;
    std::vector<bool> ownedThemes;
    std::optional<std::vector<bool>> selectThemes;  ///< Only carried from one save to the next.
    bool hasDoneTutorial = false;
    float goldBonusTimeLeft = 0;
    int curDay = 0;         ///< The day of the month of the last daily gift.
    int curDayMission = 0;  ///< The day of the month of the daily missions.
    int indexDailyGift = 0;
    bool isRate = false;
    int resetTimesMissionInfo = 0;
    std::vector<int> currentMission;
    std::vector<int> currentProcess;
    std::vector<int> maxProcess;
    std::vector<bool> claimMission;
    bool claimBigReward = false;
    bool startRateMission = false;
    std::vector<int> watchAdsTimeOfHat;
    GoldBonusStatus currentGoldBonusStatus = GoldBonusStatus::None;

    /// Sets balances, settings and day stamps back to those of a new player. The lists, `brain`,
    /// `indexPreThemeSelect` and the gold bonus stay.
    void Reset();

    void Describe(JsonRecord& json);
};
