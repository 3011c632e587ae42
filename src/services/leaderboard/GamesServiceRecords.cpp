/*
 * Builds one record per score with a placeholder name, then fills in names and pictures once the
 * profiles arrive, keeping the scores' order.
 */
#include "services/leaderboard/GamesServiceRecords.h"

#include <algorithm>

#include "platform/Sdk.h"

using platform::GamesService;

// The result points into `users`, so it is valid only while that vector lives unchanged.
const GamesService::Profile* FindUser(const std::vector<GamesService::Profile>& users, const std::string& userid) {
    const auto user = std::ranges::find(users, userid, &GamesService::Profile::id);
    return user == users.end() ? nullptr : &*user;
}

void LoadRecordsOf(std::span<const GamesService::Score> scores,
                   std::function<void(std::vector<LeaderBoardUserData>)> done) {
    std::vector<std::string> usersID;
    std::vector<LeaderBoardUserData> records;
    for (const GamesService::Score& score : scores) {
        usersID.push_back(score.userId);
        records.push_back(
            {score.userId, score.rank, score.formattedValue, UNKNOWN_PLAYER, LeaderBoardUserData::NO_PROFILE});
    }
    // Holds its own copy of the records, since the answer may come after this function returns. It
    // is mutable to fill them in and move them out, so it serves one answer only.
    const auto name = [records, done](const std::vector<GamesService::Profile>& users) mutable {
        for (LeaderBoardUserData& record : records) {
            const GamesService::Profile* user = FindUser(users, record.m_playerId);
            if (!user) continue;
            record.m_playerName = user->name;
            record.m_avatar = user->image;
        }
        done(std::move(records));
    };
    platform::Sdk<GamesService>().LoadUsers(usersID, name);
}
