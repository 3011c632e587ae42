/*
 * Keeps the player's records in memory and decides when they go to the store. Callers mark a
 * record, Update later passes both records to Save, and Save writes those that are marked. The
 * write delay is shared by both, while the engine's save event calls WriteChanged directly and so
 * does not wait for it.
 */
#include "foundation/player/LocalPlayerProfile.h"

#include "engine/App.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "foundation/core/Persistent.h"
#include "foundation/json/JsonRecord.h"

namespace {

constexpr float SECONDS_BETWEEN_WRITES = 1;

}  // namespace

LocalPlayerProfile* LocalPlayerProfile::Instance() {
    engine::Weak<LocalPlayerProfile>& instance = InstanceSlot<LocalPlayerProfile>();
    if (!instance) {
        instance = &CreatePersistent<LocalPlayerProfile>("LocalPlayerProfile");
        instance->LoadProfile();
    }
    return instance;
}

void LocalPlayerProfile::LoadProfile() {
    // A fresh UserData also drops the change marks, so edits not yet written are lost here.
    m_userData = {};
    m_userData.Load();
    m_userData.Verify();
    m_gameResultData.Reset();
    m_delayNextSave = 0;
}

template <class Record>
void LocalPlayerProfile::Save(Record& record, const char* key, bool bForce) {
    if (!bForce) {
        record.SetChanged(true);
    } else if (record.IsChanged()) {
        // Only a real write restarts the delay; an unmarked record leaves it alone.
        m_delayNextSave = SECONDS_BETWEEN_WRITES;
        engine::Store::SetString(key, JsonRecord::Write(record));
        record.SetChanged(false);
    }
}

void LocalPlayerProfile::SaveCommonData(bool bForce) {
    Save(m_userData.commonData(), UserData::COMMON_DATA_KEY, bForce);
}

void LocalPlayerProfile::SaveIngameData(bool bForce) {
    Save(m_userData.ingameData(), UserData::INGAME_DATA_KEY, bForce);
}

void LocalPlayerProfile::Reset() {
    ClearPrefs();
    LoadProfile();
}

void LocalPlayerProfile::ClearPrefs() {
    engine::Store::Delete("UserData");
}

void LocalPlayerProfile::OnCreate() {
    engine::App::Current().onSave.Add(this, &LocalPlayerProfile::WriteChanged);
}

void LocalPlayerProfile::Update() {
    if (m_delayNextSave <= 0) {
        WriteChanged();
    } else {
        m_delayNextSave -= engine::Time::Delta();
    }
}

// Update checks the delay once before both calls, so the second record is written even when the
// first has just restarted it.
void LocalPlayerProfile::WriteChanged() {
    SaveCommonData(true);
    SaveIngameData(true);
}
