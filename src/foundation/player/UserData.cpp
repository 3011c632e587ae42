/*
 * Brings the stored player records into memory and makes them fit for use. Load replaces both
 * records, and Verify has to run before anything indexes their lists, since a new record has empty
 * ones. The bird queries read those lists afterwards and change nothing.
 */
#include "foundation/player/UserData.h"

#include <algorithm>
#include <string>

#include "engine/storage/SaveFiles.h"
#include "engine/storage/Store.h"
#include "foundation/config/ConfigRecords.h"
#include "foundation/json/JsonRecord.h"

namespace {

constexpr int NO_MISSION = -1;
constexpr int STARTING_THEMES = 3;
constexpr int STEPS_PER_FORM = 4;

template <class Record>
Record LoadRecord(const std::string& key) {
    const std::string text = engine::Store::GetString(key);
    const std::optional<Record> stored = JsonRecord::Read<Record>(text);
    // The next write replaces the text, so what could not be read is put aside for whoever wants to rescue it.
    if (!stored && !text.empty()) engine::SaveFiles::KeepAsBad(key, text);
    return stored && stored->version == GameDefines::SAVE_VERSION ? *stored : Record{};
}

}  // namespace

void UserData::Load() {
    m_commonData = LoadRecord<CommonData>(COMMON_DATA_KEY);
    m_ingameData = LoadRecord<IngameData>(INGAME_DATA_KEY);
}

void UserData::Verify() {
    CommonData& data = m_commonData;
    // The lengths come first, because the grants and the bird check below index into these lists.
    CorrectArray(m_ingameData.activeQuests, IngameData::QUEST_SLOTS, std::nullopt);
    CorrectArray(data.consumeObjects, GameDefines::MAX_CONSUME_OBJECT_KIND, 0);
    CorrectArray(data.boughtSkillUpgrades, GameDefines::MAX_SKILL_UPGRADES, false);
    CorrectArray(data.ownedHats, GameDefines::MAX_HAT, false);
    CorrectArray(data.equippedHats, GameDefines::MAX_HAT, false);
    CorrectArray(data.ownedThemes, GameDefines::MAX_THEME, false);
    CorrectArray(data.watchAdsTimeOfHat, GameDefines::MAX_HAT, 0);
    CorrectArray(data.currentMission, DAILY_MISSION_SLOTS, NO_MISSION);
    CorrectArray(data.currentProcess, DAILY_MISSION_SLOTS, NO_MISSION);
    CorrectArray(data.maxProcess, DAILY_MISSION_SLOTS, NO_MISSION);
    CorrectArray(data.claimMission, DAILY_MISSION_SLOTS, false);
    CorrectArray(data.ownedEggs, GameDefines::MAX_KIND_EGGS, 0);

    std::fill_n(data.ownedThemes.begin(), STARTING_THEMES, true);
    for (const BonusType form : {BonusType::Wavelorn, BonusType::Ninja, BonusType::GiantZ}) {
        // Opens the first of the form's four steps: a form with the number 2 would get cell 2 * 4
        // + 0 = 8.
        data.boughtSkillUpgrades[static_cast<size_t>(form) * STEPS_PER_FORM] = true;
    }
    for (int* slot : {&data.equipedBird0, &data.equipedBird1}) {
        // The range tests come before the lookup, so NO_BIRD never indexes the list; an id past
        // its end is left as it is.
        if (*slot >= 0 && *slot < std::ssize(data.ownedEggs) && data.ownedEggs[*slot] < 1) *slot = CommonData::NO_BIRD;
    }
}

// Walks down from the last id, so the first hit is the highest: with eggs {2, 0, 1, 0} it stops at
// 2.
int UserData::GetBestOwnedEgg() const {
    const std::vector<int>& eggs = m_commonData.ownedEggs;
    for (int birdId = static_cast<int>(eggs.size()) - 1; birdId >= 0; --birdId) {
        if (eggs[birdId] > 0) return birdId;
    }
    return CommonData::NO_BIRD;
}

int UserData::FilterEquipedBirdLevel(int birdId) const {
    const std::vector<int>& eggs = m_commonData.ownedEggs;
    const bool equipped = birdId == equipedBird0() || birdId == equipedBird1();
    // An id of -1 equals an empty slot and so counts as equipped; the range test is what keeps it
    // from the lookup.
    if (!equipped || birdId < 0 || birdId >= std::ssize(eggs)) return 0;
    return std::min(eggs[birdId], BirdInfo::MAX_LEVELS);
}
