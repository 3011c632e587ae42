#pragma once

#include "engine/scene/Component.h"
#include "foundation/player/GameReultData.h"
#include "foundation/player/UserData.h"

/// Owns the player's data for as long as the game runs, and writes it.
///
/// A record that is marked changed is written in the next frame, then at most once a second of game time, and in any
/// case when the game is paused or quits.
class LocalPlayerProfile : public engine::Component {
public:
    /// Never null. The first call loads and repairs the stored records.
    static LocalPlayerProfile* Instance();

    /// The references stay good for the life of the profile.
    UserData& gameData() { return m_userData; }
    GameReultData& gameResultData() { return m_gameResultData; }

    /// Replaces what is in memory by what is stored.
    void LoadProfile();

    /// Without `bForce`, marks the record changed. With it, writes the record now, but only if it is marked.
    void SaveCommonData(bool bForce = false);
    void SaveIngameData(bool bForce = false);

    /// ClearPrefs, then LoadProfile.
    void Reset();
    /// Deletes the stored setting "UserData". The two records are stored under other keys and stay.
    static void ClearPrefs();

private:
    void OnCreate() override;
    void Update() override;

    template <class Record>
    void Save(Record& record, const char* key, bool bForce);
    void WriteChanged();

    UserData m_userData;
    GameReultData m_gameResultData;
    float m_delayNextSave = 0;
};
