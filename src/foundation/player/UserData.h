#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/player/CommonData.h"
#include "foundation/player/IngameData.h"

/// The player's data in memory, reached as `LocalPlayerProfile::Instance()->gameData()`.
///
/// Every setter marks the common record, and the profile writes it soon after. The lists are changed in place and mark
/// nothing: follow such a change with `SaveCommonData(false)`, or with `SaveIngameData(false)` for the quests.
class UserData {
public:
    static constexpr const char* COMMON_DATA_KEY = "commonData";
    static constexpr const char* INGAME_DATA_KEY = "ingameData";
    static constexpr int DAILY_MISSION_SLOTS = 3;

    /// Reads each record from the store. One that is missing, unreadable or of another version starts anew; an
    /// unreadable text is kept in the data folder as KEY.bad.
    void Load();
    /// Gives every list its length, grants what a player owns from the start and unequips birds without an egg.
    /// Marks nothing.
    void Verify();

    CommonData& commonData() { return m_commonData; }
    IngameData& ingameData() { return m_ingameData; }

    // Balances and records.
    int gold() const { return m_commonData.gold; }
    void SetGold(int value) { Change(m_commonData.gold, value); }
    int gem() const { return m_commonData.gem; }
    void SetGem(int value) { Change(m_commonData.gem, value); }
    int brain() const { return m_commonData.brain; }
    void SetBrain(int value) { Change(m_commonData.brain, value); }
    int LastHighestBrain() const { return m_commonData.lastHighestBrain; }
    void SetLastHighestBrain(int value) { Change(m_commonData.lastHighestBrain, value); }
    int potion() const { return m_commonData.potion; }
    void SetPotion(int value) { Change(m_commonData.potion, value); }
    int nextPotionPercent() const { return m_commonData.nextPotionPercent; }
    void SetNextPotionPercent(int value) { Change(m_commonData.nextPotionPercent, value); }
    int lotterUnlockedBackground() const { return m_commonData.lotterUnlockedBackground; }
    void SetLotterUnlockedBackground(int value) { Change(m_commonData.lotterUnlockedBackground, value); }

    // Settings and choices.
    bool BGMStatus() const { return m_commonData.bgmStatus; }
    void SetBGMStatus(bool value) { Change(m_commonData.bgmStatus, value); }
    bool SoundStatus() const { return m_commonData.soundStatus; }
    void SetSoundStatus(bool value) { Change(m_commonData.soundStatus, value); }
    int indexCurrentThemeSelect() const { return m_commonData.indexCurrentThemeSelect; }
    void SetIndexCurrentThemeSelect(int value) { Change(m_commonData.indexCurrentThemeSelect, value); }
    int equipedBird0() const { return m_commonData.equipedBird0; }
    void SetEquipedBird0(int value) { Change(m_commonData.equipedBird0, value); }
    int equipedBird1() const { return m_commonData.equipedBird1; }
    void SetEquipedBird1(int value) { Change(m_commonData.equipedBird1, value); }
    bool HasDoneTutorial() const { return m_commonData.hasDoneTutorial; }
    void SetHasDoneTutorial(bool value) { Change(m_commonData.hasDoneTutorial, value); }
    bool IsRate() const { return m_commonData.isRate; }
    void SetIsRate(bool value) { Change(m_commonData.isRate, value); }

    // The coin boost and the gold bonus.
    int CurrentBoost() const { return m_commonData.currentBoost; }
    void SetCurrentBoost(int value) { Change(m_commonData.currentBoost, value); }
    int TimeBoost() const { return m_commonData.timeBoost; }
    void SetTimeBoost(int value) { Change(m_commonData.timeBoost, value); }
    float GoldBonusTimeLeft() const { return m_commonData.goldBonusTimeLeft; }
    void SetGoldBonusTimeLeft(float value) { Change(m_commonData.goldBonusTimeLeft, value); }
    GoldBonusStatus CurrentGoldBonusStatus() const { return m_commonData.currentGoldBonusStatus; }
    void SetCurrentGoldBonusStatus(GoldBonusStatus value) { Change(m_commonData.currentGoldBonusStatus, value); }

    // The daily gift and the missions.
    int CurDay() const { return m_commonData.curDay; }
    void SetCurDay(int value) { Change(m_commonData.curDay, value); }
    int IndexDailyGift() const { return m_commonData.indexDailyGift; }
    void SetIndexDailyGift(int value) { Change(m_commonData.indexDailyGift, value); }
    int CurDayMission() const { return m_commonData.curDayMission; }
    void SetCurDayMission(int value) { Change(m_commonData.curDayMission, value); }
    bool ClaimBigReward() const { return m_commonData.claimBigReward; }
    void SetClaimBigReward(bool value) { Change(m_commonData.claimBigReward, value); }
    int ResetTimesMissionInfo() const { return m_commonData.resetTimesMissionInfo; }
    void SetResetTimesMissionInfo(int value) { Change(m_commonData.resetTimesMissionInfo, value); }
    bool StartRateMission() const { return m_commonData.startRateMission; }
    void SetStartRateMission(bool value) { Change(m_commonData.startRateMission, value); }

    /// A number for the caller's own use; it is not stored.
    int version() const { return m_version; }
    void SetVersion(int value) { Change(m_version, value); }

    /// How many of each starter item are held, by ConsumeType.
    std::vector<int>& consumeObjects() { return m_commonData.consumeObjects; }
    /// Four to a form: the index is the BonusType times four plus the step.
    std::vector<bool>& boughtSkillUpgrades() { return m_commonData.boughtSkillUpgrades; }
    /// Hats and themes go by their position in the shop's catalogue.
    std::vector<bool>& ownedHats() { return m_commonData.ownedHats; }
    std::vector<bool>& equippedHats() { return m_commonData.equippedHats; }
    std::vector<bool>& ownThemes() { return m_commonData.ownedThemes; }
    std::optional<std::vector<bool>>& selectThemes() { return m_commonData.selectThemes; }
    /// By bird id; the number of eggs is the bird's level.
    std::vector<int>& ownedEggs() { return m_commonData.ownedEggs; }
    /// The id, progress and goal of each daily mission (-1 in an empty slot), and whether its reward is taken.
    std::vector<int>& CurrentMission() { return m_commonData.currentMission; }
    std::vector<int>& CurrentProcess() { return m_commonData.currentProcess; }
    std::vector<int>& MaxProcess() { return m_commonData.maxProcess; }
    std::vector<bool>& ClaimMission() { return m_commonData.claimMission; }
    std::vector<std::optional<QuestDetail>>& activeQuests() { return m_ingameData.activeQuests; }

    /// The highest bird id with an egg, or -1.
    int GetBestOwnedEgg() const;
    /// The level of a bird while it sits in either slot, else 0: its egg count, at most 3. A damaged save may hold a
    /// count below 0, which this passes on.
    int FilterEquipedBirdLevel(int birdId) const;

    /// Cuts or pads `src` to `total` cells. True when it had that length already.
    template <class T>
    static bool CorrectArray(std::vector<T>& src, size_t total,
                             const typename std::vector<T>::value_type& defaultValue) {
        const bool wasCorrect = src.size() == total;
        src.resize(total, defaultValue);
        return wasCorrect;
    }

    /// Like CorrectArray with a new T in every added cell. Empty cells are filled only when the length was right.
    template <class T>
    static bool CorrectArrayClass(std::vector<std::optional<T>>& src, size_t total) {
        if (!CorrectArray(src, total, T{})) return false;
        for (std::optional<T>& cell : src) {
            if (!cell) cell.emplace();
        }
        return true;
    }

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        m_commonData.SetChanged(true);
    }

    int m_version = 0;
    CommonData m_commonData;
    IngameData m_ingameData;
};
