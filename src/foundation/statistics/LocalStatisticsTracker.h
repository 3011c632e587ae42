#pragma once

#include <string>
#include <variant>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "foundation/statistics/SaveGameFormat.h"
#include "foundation/statistics/SessionData.h"
#include "foundation/statistics/TrackingData.h"

/// What the game counts about its player: for a lifetime and for the day, both in one save file, and for the run.
///
/// Counting never saves. The file is written by `Save`, and when the game is paused or quits.
class LocalStatisticsTracker : public Singleton_Template<LocalStatisticsTracker> {
public:
    using COLLECT_ACTION = CollectAction;
    using SaveFormat = SaveGameFormat;
    using IngameData = RunTotals;
    using DIALY_MISSON_DATA = ::DIALY_MISSON_DATA;
    using SESSION_DATA = ::SESSION_DATA;
    /// What an action brings along: `{}` for most, else a price, a time or a zombie.
    using ActionValue = std::variant<std::monostate, int, engine::DateTime, RunningZombie>;

    /// Changed in place by its users, who then call `Save`. Until `Load` it is a new record that is never written.
    TrackingData trackingData;
    SESSION_DATA sessionData;

    std::string identifier = "LocalStatisticsTracker";  ///< The name of the save file.
    std::string savePath;                               ///< Its folder; a relative one starts at the data folder.
    SaveFormat format = SaveFormat::JSON;
    bool encode = false;         ///< Whether the file is encrypted.
    std::string encodePassword;  ///< Left empty, it becomes the setting "saveGamePassword".
    bool loadOnStart = true;     ///< It has no effect: the loading screen calls `Load`.

    static void Describe(engine::TypeInfo& type);

    /// Reads the file, begins the day, counts this launch and, at the first, gives the player an id and a name. From
    /// the third launch on it calls `requestNotification`, which should ask to allow reminders. Once, at start-up.
    ///
    /// A file that does not read is kept as *.bad, and the player starts anew.
    void Load(const engine::Action& requestNotification);
    /// Does nothing before `Load`.
    void Save();

    /// Counts one action, done by the form `actor`. An action is ignored when its actor is no form, or when it takes
    /// a value and gets none of that kind.
    void TriggerAction(COLLECT_ACTION action, const ActionValue& paramValue = {}, BonusType actor = BonusType::None);
    /// Whether the day's and the run's counters follow the actions. `Load` turns it on.
    void RequestCollectDataForMission(bool isTurnOn) { isCollectingDialyMissionData = isTurnOn; }

private:
    void OnCreate() override;

    std::string FileName() const;
    TrackingData ReadFile() const;
    void CreateIdentity();
    void CountForLifetime(COLLECT_ACTION action, const ActionValue& value, BonusType actor);

    bool m_bLoaded = false;
    bool isCollectingDialyMissionData = false;
};
