/*
 * Turns a queue of delays into notifications on the device each time the game is paused or quit.
 * OnAppPause first cancels what was scheduled, then the queue is sorted and spread out, and its
 * notices take the ids from 1 upwards. The daily reminders take the ids that follow. Queue times
 * are delays from the pause, so they are turned into clock times wherever the hour of the day
 * matters. The queue stays filled until clearScheduleNotify empties it.
 */
#include "services/PushNotificationManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Store.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Sdk.h"

using namespace engine;

namespace {

constexpr const char* ALLOW_NOTIFICATION = "ALLOW_NOTIFICATION";
constexpr const char* REQUEST_NOTIFICATION = "REQUEST_NOTIFICATION";

constexpr std::array DEFAULT_NOTIFICATION_LIST{"Upgrade your monsters to get stronger!", "Let's catch some human",
                                               "Feeling lucky? Let's spin now!", "Cute monsters are waiting for you"};

constexpr int NOTIFICATION_HOUR = 8;
// The hour itself still counts as waking, so 21:59 is accepted and 22:00 is not.
constexpr int LAST_WAKING_HOUR = 21;
constexpr int NOTIFICATION_DAYS = 7;
constexpr int NOTIFICATION_INTERVAL_HOUR = 24;
// One day in milliseconds, the same span as NOTIFICATION_INTERVAL_HOUR.
constexpr std::int64_t NOTIFICATION_INTERVAL = 86'400'000;
// The highest id that is scheduled, and the last that clearNotification cancels. Raise both
// together by changing it here, or a notification could outlive the player's return.
constexpr int NOTIFICATION_MAX = 14;
constexpr int NOTIFICATION_INGAME_DELAY_MINUTES = 240;
constexpr TimeSpan OVERDUE_DELAY = TimeSpan::FromSeconds(5);
constexpr std::int64_t MS_PER_SECOND = 1000;
const Color ACCENT = Color::Hex(0xff4444);

platform::Notifications& DeviceNotifications() {
    return platform::Sdk<platform::Notifications>();
}

/// Without the fraction of a second.
std::int64_t ToMilliseconds(TimeSpan span) {
    // Dividing before multiplying drops the fraction: 2.7 seconds give 2000.
    return span.ticks / TimeSpan::TICKS_PER_SECOND * MS_PER_SECOND;
}

DateTime MorningOf(DateTime day) {
    return day.Date() + TimeSpan::FromHours(NOTIFICATION_HOUR);
}

std::string ShortText(DateTime moment) {
    return fmt::format("{}/{}/{} {:02}:{:02}", moment.Month(), moment.Day(), moment.Year(), moment.Hour(),
                       moment.Minute());
}

void HandToDevice(int id, std::int64_t delayMs, std::int64_t repeatMs, const std::string& text) {
    DeviceNotifications().Schedule({.id = id,
                                    .delayMs = delayMs,
                                    .repeatMs = repeatMs,
                                    .title = platform::Device::ProductName(),
                                    .text = text,
                                    .channel = "default",
                                    .accent = ACCENT,
                                    .sound = true,
                                    .vibration = true,
                                    .lights = true});
}

}  // namespace

void PushNotificationManager::InitPushNotify() {
    Log::Info("TAVRO - INIT PUSH");
    DeviceNotifications().ClearShown();
    RequestNotification();
}

void PushNotificationManager::RequestNotification() {
    // Either mark ends the matter, so a player who was asked once and has ALLOW_NOTIFICATION off
    // is not opted in again.
    if (Store::GetInt(ALLOW_NOTIFICATION) == 1 || Store::GetInt(REQUEST_NOTIFICATION) == 1) return;
    Store::SetInt(ALLOW_NOTIFICATION, 1);
    Store::SetInt(REQUEST_NOTIFICATION, 1);
    Log::Info("TAVRO - NOTIFY INIT");
}

void PushNotificationManager::OnAppPause(bool paused) {
    // Needed on leaving as well as on returning: a pause followed by a quit schedules twice, and
    // the second run must replace the first.
    clearNotification();
    if (paused) scheduleNotification();
}

void PushNotificationManager::clearNotification() {
    Log::Info("TAVRO - NOTIFY CLEAR");
    for (int id = 1; id <= NOTIFICATION_MAX; ++id) DeviceNotifications().Cancel(id);
    DeviceNotifications().ClearShown();
}

void PushNotificationManager::addScheduleNotify(TimeSpan time, std::string content, std::string title,
                                                std::string deeplink) {
    // The struct holds the title before the content, the reverse of the parameters. A negative
    // time, for something already due, becomes five seconds; zero is kept.
    m_scheduleNotify.push_back(
        {time.ticks < 0 ? OVERDUE_DELAY : time, std::move(title), std::move(content), std::move(deeplink)});
}

void PushNotificationManager::prepareScheduledNotifyForPush() {
    std::ranges::stable_sort(m_scheduleNotify, {}, &ScheduleNotifyData::time);
    // One moment serves the whole pass, so that adding it to get a clock time and subtracting it
    // again gives back a matching delay.
    const DateTime now = DateTime::Now();
    const auto log = [now](const char* step, TimeSpan time) {
        Log::Info(fmt::format("TAVRO - prepareScheduledNotifyForPush{} {}", step, ShortText(now + time)));
    };
    // Each notice is measured against the one before it after that one has been moved, so a shift
    // carries on down the queue. The first notice keeps its time, even at night. Example: left at
    // 18:00 with notices after 1 and 2 hours, the second is first pushed to 5 hours, which is
    // 23:00, and then to 08:00 the next day, a delay of 14 hours.
    for (size_t i = 1; i < m_scheduleNotify.size(); ++i) {
        TimeSpan& next = m_scheduleNotify[i].time;
        log("1 this", m_scheduleNotify[i - 1].time);
        log("1 next", next);
        const TimeSpan earliest =
            m_scheduleNotify[i - 1].time + TimeSpan::FromMinutes(NOTIFICATION_INGAME_DELAY_MINUTES);
        if (next < earliest) {
            next = earliest;
            log("2 next+delay", next);
        }
        const int hour = (now + next).Hour();
        if (hour > LAST_WAKING_HOUR || hour < NOTIFICATION_HOUR) {
            // Late evening needs the next day's morning, while 03:00 needs the morning of its own
            // day. Both moves go forward, so the four-hour gap survives them.
            if (hour > LAST_WAKING_HOUR) next = next + TimeSpan::FromHours(NOTIFICATION_INTERVAL_HOUR);
            next = MorningOf(now + next) - now;
            log("3 next+8", next);
        }
    }
}

void PushNotificationManager::scheduleNotification() {
    if (Store::GetInt(ALLOW_NOTIFICATION) != 1) return;
    prepareScheduledNotifyForPush();

    // Notices come first and so have first claim on the 14 ids. With nine notices the reminders
    // start at id 10, and the last two of the seven are dropped.
    int id = 1;
    TimeSpan longest;
    for (const ScheduleNotifyData& notice : m_scheduleNotify) {
        scheduleNotification(id++, ToMilliseconds(notice.time), notice.content);
        longest = std::max(longest, notice.time);
    }

    const DateTime now = DateTime::Now();
    DateTime base = now + longest;
    // The morning of the current day may already be past, so the reminders start tomorrow at the
    // earliest. Left at 20:00 with no later notice, baseMs is 12 hours.
    if (base.DayOfYear() == now.DayOfYear()) base = base + TimeSpan::FromDays(1);
    const std::int64_t baseMs = ToMilliseconds(MorningOf(base) - now);
    for (int day = 0; day < NOTIFICATION_DAYS; ++day, ++id) {
        const int text = Random::Range(0, static_cast<int>(DEFAULT_NOTIFICATION_LIST.size()));
        // With an empty queue, ids 1 to 7 fall on seven successive mornings, the first at baseMs.
        // The text is drawn for each one separately, so it can repeat.
        scheduleNotification(id, baseMs + (id - 1) * NOTIFICATION_INTERVAL, DEFAULT_NOTIFICATION_LIST.at(text));
    }
}

void PushNotificationManager::scheduleNotification(int id, std::int64_t nextMs, const std::string& sNotificationText) {
    if (id > NOTIFICATION_MAX) return;
    // Worked out for the log alone; the device gets the delay in milliseconds.
    const DateTime due = DateTime::Now() + TimeSpan::FromSeconds(static_cast<double>(nextMs) / MS_PER_SECOND);
    Log::Info(fmt::format("TAVRO - scheduleNotification {}|{}|{}", id, ShortText(due), sNotificationText));
    HandToDevice(id, nextMs, /*repeatMs=*/0, sNotificationText);
}

void PushNotificationManager::scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                                         const std::string& sNotificationText) {
    if (id <= NOTIFICATION_MAX) HandToDevice(id, nextMs, timeOutMs, sNotificationText);
}
