/*
 * Checks when reminders fall due by leaving the game at a chosen local time and reading the
 * records saved in notifications.json. LeaveAt regains focus, sets the clock and drops focus, in
 * that order, and turns each saved delay back into a day and hour.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Store.h"
#include "services/PushNotificationManager.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using namespace testing;

class RemindersTest : public GameTest {
protected:
    /// Leaves the game at that local time of 1 March, and answers when the pending notifications are due, as "DDTHH".
    std::vector<std::string> LeaveAt(int hour, int minute) {
        app->SetFocused(true);
        const DateTime local = DateTime::From(2030, 3, 1, hour, minute);
        Time::SetWallClock(local);
        // The first call shows how far local time is from the clock, and the second takes that
        // off. In a zone two hours ahead, 18:00 first reads as 20:00, so the clock is set to 16:00
        // and reads 18:00.
        Time::SetWallClock(local - (DateTime::Now() - local));
        app->SetFocused(false);
        std::vector<std::string> due;
        for (const Json& record : Pending()) {
            // Delays are in milliseconds; from "2030-03-02T08:00" the cut keeps "02T08".
            due.push_back((local + TimeSpan::FromSeconds(record["delay"].get<double>() / 1000)).ToIso().substr(8, 5));
        }
        return due;
    }

    static Json Pending() { return Json::parse(SaveFiles::Read("notifications.json").value_or("[]")); }
};

TEST_F(RemindersTest, AWeekOfMorningsBeginsTomorrowAndIsCancelledOnReturn) {
    PushNotificationManager::Instance();
    const auto week = ElementsAre("02T08", "03T08", "04T08", "05T08", "06T08", "07T08", "08T08");
    EXPECT_THAT(LeaveAt(23, 30), week);
    // At 06:00 the same day's 08:00 is still ahead, yet the week must begin the next day.
    EXPECT_THAT(LeaveAt(6, 0), week);
    app->SetFocused(true);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(RemindersTest, NoticesAreSpacedAndMovedOutOfTheNight) {
    // Added in reverse to show that due time sets the order. Leaving at 18:00, one hour gives
    // 19:00, while three would give 21:00 and moves to 08:00. With the seven mornings that makes
    // nine.
    PushNotificationManager::Instance()->addScheduleNotify(TimeSpan::FromHours(3), "second", "", "");
    PushNotificationManager::Instance()->addScheduleNotify(TimeSpan::FromHours(1), "first", "", "");
    const auto due = LeaveAt(18, 0);
    ASSERT_THAT(due, SizeIs(9));
    EXPECT_THAT(std::vector(due.begin(), due.begin() + 3), ElementsAre("01T19", "02T08", "04T08"));
    EXPECT_EQ(Pending()[0]["text"], "first");
}

TEST_F(RemindersTest, APlayerWhoOptedOutGetsNone) {
    Store::SetInt("REQUEST_NOTIFICATION", 1);
    PushNotificationManager::Instance()->RequestNotification();
    // Even the daily mornings must be missing.
    EXPECT_THAT(LeaveAt(12, 0), IsEmpty());
}

}  // namespace
