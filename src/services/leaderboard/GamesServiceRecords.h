#pragma once

// How the games service's scores and profiles become leaderboard records.

#include <span>
#include <string>
#include <vector>

#include "platform/social/GamesService.h"
#include "services/leaderboard/LeaderBoardUserData.h"

/// The name of a record whose player's profile has not come.
inline constexpr const char* UNKNOWN_PLAYER = "Unknow";

/// The first profile of that id, or null.
const platform::GamesService::Profile* FindUser(const std::vector<platform::GamesService::Profile>& users,
                                                const std::string& userid);

/// Loads the profiles of those who made the scores, and answers with a record for each score.
void LoadRecordsOf(std::span<const platform::GamesService::Score> scores,
                   std::function<void(std::vector<LeaderBoardUserData>)> done);
