/*
 * Resets and serialises the player's common record. Describe is one list of names and fields that
 * JsonRecord runs in both directions: it fills the fields on loading and puts them out on saving,
 * so a field left out of it is neither stored nor restored. Reset works on memory alone and leaves
 * the change mark as it is, so the new values reach the store only once the record is marked.
 */
#include "foundation/player/CommonData.h"

#include "foundation/json/JsonRecord.h"

void CommonData::Reset() {
    version = GameDefines::SAVE_VERSION;
    // Bird ids count from 0, so an empty slot needs -1; a 0 here would name the first bird.
    equipedBird0 = equipedBird1 = NO_BIRD;
    bgmStatus = soundStatus = true;
    potion = nextPotionPercent = lotterUnlockedBackground = 0;
    gold = gem = lastHighestBrain = 0;
    indexCurrentThemeSelect = currentBoost = timeBoost = 0;
    curDay = curDayMission = indexDailyGift = resetTimesMissionInfo = 0;
    hasDoneTutorial = isRate = claimBigReward = startRateMission = false;
}

void CommonData::Describe(JsonRecord& json) {
    json("version", version);
    json("potion", potion);
    json("nextPotionPercent", nextPotionPercent);
    json("lotterUnlockedBackground", lotterUnlockedBackground);
    json("gold", gold);
    json("gem", gem);
    json("brain", brain);
    json("lastHighestBrain", lastHighestBrain);
    json("consumeObjects", consumeObjects);
    json("boughtSkillUpgrades", boughtSkillUpgrades);
    json("ownedHats", ownedHats);
    json("equippedHats", equippedHats);
    json("ownedEggs", ownedEggs);
    json("equipedBird0", equipedBird0);
    json("equipedBird1", equipedBird1);
    json("indexCurrentThemeSelect", indexCurrentThemeSelect);
    json("indexPreThemeSelect", indexPreThemeSelect);
    json("currentBoost", currentBoost);
    json("timeBoost", timeBoost);
    json("bgmStatus", bgmStatus);
    json("soundStatus", soundStatus);
    json("ownedThemes", ownedThemes);
    json("selectThemes", selectThemes);
    json("hasDoneTutorial", hasDoneTutorial);
    json("goldBonusTimeLeft", goldBonusTimeLeft);
    json("curDay", curDay);
    json("curDayMission", curDayMission);
    json("indexDailyGift", indexDailyGift);
    json("isRate", isRate);
    json("resetTimesMissionInfo", resetTimesMissionInfo);
    json("currentMission", currentMission);
    json("currentProcess", currentProcess);
    json("maxProcess", maxProcess);
    json("claimMission", claimMission);
    json("claimBigReward", claimBigReward);
    json("startRateMission", startRateMission);
    json("watchAdsTimeOfHat", watchAdsTimeOfHat);
    // Stored as the enum's number, so renumbering GoldBonusStatus changes what existing saves
    // mean.
    json("currentGoldBonusStatus", currentGoldBonusStatus);
}
