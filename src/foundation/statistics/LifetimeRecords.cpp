/*
 * Binds each lifetime record's members to the keys under which they are stored. The same Describe
 * functions also feed the debug text of Printable, so a member left out here is missing from both.
 * The keys must keep their spelling, odd or not, because values in existing files are stored under
 * them.
 */
#include "foundation/statistics/LifetimeRecords.h"

void PlayerData::Describe(JsonRecord& json) {
    json("countShowTutUpgrade", countShowTutUpgrade);
    json("allowShowTutUpgrade", allowShowTutUpgrade);
    json("countShowTutBuyHat", countShowTutBuyHat);
    json("allowShowTutBuyHat", allowShowTutBuyHat);
    json("countShowTutFortune", countShowTutFortune);
    json("allowShowTutFortune", allowShowTutFortune);
    json("numberFinishMission", numberFinishMission);
    // Load raises this and then tests for 1, so a record that holds 0 is treated as a first launch
    // and gets a new identity.
    json("numberOfPlayTime", numberOfPlayTime);
    json("numberSessionPlay", numberSessionPlay);
    json("lastPlayTime", lastPlayTime);
    json("userID", userID);
    json("userRank", userRank);
    json("userName", userName);
    json("maxScore", maxScore);
}

void ShopData::Describe(JsonRecord& json) {
    json("amountConsumeGold", amountConsumeGold);
    json("amountConsumeToken", amountConsumeToken);
    json("numberOfBoughtUpgarade", numberOfBoughtUpgarade);
    json("numberOfBoughtHat", numberOfBoughtHat);
    json("numberOfEquippedHat", numberOfEquippedHat);
    json("numberOfBoughtTheme", numberOfBoughtTheme);
}

void RunTotals::Describe(JsonRecord& json) {
    json("numberOfReviveTime", numberOfReviveTime);
    json("numberOfHumanCollect", numberOfHumanCollect);
    json("numberOfVehicleDestroy", numberOfVehicleDestroy);
    json("numberOfMovingCarDestroy", numberOfMovingCarDestroy);
    json("numberOfBonusCollect", numberOfBonusCollect);
    json("numberOfCoinsCollect", numberOfCoinsCollect);
    // The list can come back shorter than BONUS_TYPE_COUNT; TrackingData::Repair pads it before
    // CountForLifetime indexes it by form.
    json("numberApperBonusTime", numberApperBonusTime);
}

void LuckySpinTrack::Describe(JsonRecord& json) {
    json("numberOfSpinTime", numberOfSpinTime);
    json("amoutRecieveGift", amoutRecieveGift);
}

void AdsTrack::Describe(JsonRecord& json) {
    json("watchIntersialAdsTime", watchIntersialAdsTime);
    json("watchRewardAdsTime", watchRewardAdsTime);
    json("finishRewardAdsTime", finishRewardAdsTime);
}
