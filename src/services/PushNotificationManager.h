#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

/// Calls lapsed players back. Whenever the game is left it schedules the queued notices and a week of morning
/// reminders with the device, and cancels them all when the player returns.
class PushNotificationManager : public Singleton_Template<PushNotificationManager> {
public:
    struct ScheduleNotifyData {
        /// From the moment at which the game is left.
        engine::TimeSpan time;
        std::string title;
        std::string content;
        std::string deeplink;
    };

    // The schedule depends on none of these.
    bool canPushNotification = false;
    int m_scheduleNotifyZeroCount = 0;
    engine::Action OnApplicationHold;

    /// Opts the player in, unless that has been decided before.
    void RequestNotification();

    /// Queues a notice of the game's own.
    void addScheduleNotify(engine::TimeSpan time, std::string content, std::string title, std::string deeplink);
    void clearScheduleNotify() { m_scheduleNotify.clear(); }

    /// Schedules the notices and the reminders, when the player has opted in.
    void scheduleNotification();
    /// These two ignore an id above 14.
    void scheduleNotification(int id, std::int64_t nextMs, const std::string& sNotificationText);
    void scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                    const std::string& sNotificationText);
    void clearNotification();

private:
    void OnCreate() override { InitPushNotify(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { OnAppPause(true); }

    void InitPushNotify();
    /// Sorts the notices, keeps them four hours apart, and moves those after the first out of the night.
    void prepareScheduledNotifyForPush();

    std::vector<ScheduleNotifyData> m_scheduleNotify;
};
