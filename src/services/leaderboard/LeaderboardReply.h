#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/leaderboard/LeaderBoardUserData.h"

/// The leaderboard server's reply about one player. It points into the text that it was read from.
struct LeaderboardReply {
    /// The profile that a new player gets.
    static constexpr const char* BLANK_PROFILE = R"({"fbID":-1})";

    /// 0 or less when the server does not know the player.
    int rank = 0;
    std::string_view score;
    std::string_view records;

    /// None without a rank and a score. The records are looked at only by `Player`.
    static std::optional<LeaderboardReply> Parse(std::string_view text);
    /// The records of a range, ranked by their order, but no more than `limit`. Empty when the reply is malformed.
    static std::vector<LeaderBoardUserData> ParseRange(std::string_view text, int limit);

    /// The record of the player who was asked for; none when it is missing or malformed.
    std::optional<LeaderBoardUserData> Player() const;
};
