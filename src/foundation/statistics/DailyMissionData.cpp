/*
 * Counts what the player does in one day and answers how far each daily mission has come.
 * Purchases and upgrades have counters here, while other actions go on to FormCounters.
 * CheckNewDayAndReset clears the counts when the day has changed, so it has to run before an
 * action of the new day is counted.
 */
#include "foundation/statistics/DailyMissionData.h"

#include "engine/core/DateTime.h"
#include "foundation/statistics/LocalStatisticsTracker.h"

void DIALY_MISSON_DATA::CheckNewDayAndReset() {
    const int today = engine::DateTime::UtcNow().DayOfYear();
    // The day turns at midnight UTC, not local time. Any difference counts as a new day, so the
    // step from 365 back to 1 at new year resets as well.
    if (today == collectOnDateOfYear) return;
    // Noted before the reset, so that the new day is already in place when ResetDaily asks the
    // tracker to save.
    collectOnDateOfYear = today;
    ResetDaily();
}

void DIALY_MISSON_DATA::ResetDaily() {
    ResetCounters();
    buyHatTime = buyHatUsingCoinTime = buyHatUsingTokenTime = buyHatUsingAdsTime = upgradeMonsterTime = 0;
    if (LocalStatisticsTracker* tracker = LocalStatisticsTracker::Instance()) tracker->Save();
}

void DIALY_MISSON_DATA::TriggerActionByActor(CollectAction action, BonusType actor) {
    // Two hats bought with coins and one with ads give a buyHatTime of 3, a coin count of 2 and an
    // ads count of 1. A plain SHOP_BUY_HAT falls to the default, so it does not raise these.
    const auto countHat = [this](int& byCurrency) {
        ++buyHatTime;
        ++byCurrency;
    };
    switch (action) {
        using enum CollectAction;
        case SHOP_BUY_HAT_USING_COIN: countHat(buyHatUsingCoinTime); break;
        case SHOP_BUY_HAT_USING_TOKEN: countHat(buyHatUsingTokenTime); break;
        case SHOP_BUY_HAT_USING_ADS: countHat(buyHatUsingAdsTime); break;
        case SHOP_UPGRADE_MONSTER: ++upgradeMonsterTime; break;
        default: FormCounters::TriggerActionByActor(action, actor);
    }
}

int DIALY_MISSON_DATA::Progress(idQuest id) const {
    using enum idQuest;
    switch (id) {
        case Eat_Human: return TotalHumanGetInDay();
        case Collect_bonuses: return collectBonusTime;
        case Flip_vehicles: return TotalFlipVehiclesInDay();
        case Collect_Coin: return TotalCoinsGetInDay();
        case Flip_Bus: return TotalBusGetInDay();
        case Flip_Cars: return TotalFlipCarsInDay();
        case Des_Bomb: return TotalBombGetInDay();
        case Buy_Hat: return buyHatTime;
        case Buy_Hat_Coin: return buyHatUsingCoinTime;
        case Buy_Hat_Token: return buyHatUsingTokenTime;
        case Buy_Hat_Video: return buyHatUsingAdsTime;
        case Upgrade_Transform: return upgradeMonsterTime;
        // These two have ids outside their series.
        case Des_Bomb_King: return CountOf(Deed::Bombs, BonusType::Quarterback);
        case Col_Coin_Midas: return CountOf(Deed::Coins, BonusType::GoldZ);
        default:
            // Ids without a case of their own are matched against these four series; bombs and
            // coins are asked for one form, vehicles and humans for none.
            return SeriesProgress(id, {{Des_Bomb_Tor, Deed::Bombs, BonusType::Quarterback},
                                       {Des_Vehile_Tor, Deed::Vehicles},
                                       {Eat_Human_Tor, Deed::Humans},
                                       {Col_Coin_Tor, Deed::Coins, BonusType::GoldZ}});
    }
}

void DIALY_MISSON_DATA::Describe(JsonRecord& json) {
    json("collectOnDateOfYear", collectOnDateOfYear);
    FormCounters::Describe(json);
    json("buyHatTime", buyHatTime);
    json("buyHatUsingCoinTime", buyHatUsingCoinTime);
    json("buyHatUsingTokenTime", buyHatUsingTokenTime);
    json("buyHatUsingAdsTime", buyHatUsingAdsTime);
    json("upgradeMonsterTime", upgradeMonsterTime);
    json("numOfZombieRunOverTime", numOfZombieRunOverTime);
}
