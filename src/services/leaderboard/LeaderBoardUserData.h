#pragma once

#include <string>

#include "platform/SharedPicture.h"

/// One player's line on a leaderboard.
struct LeaderBoardUserData {
    /// The profile of a record that was made without a Facebook login. It is not JSON, so no picture is sought for it.
    static constexpr const char* NO_PROFILE = "{fbID:-1}";

    std::string m_playerId{};
    int m_playerRank = 0;
    std::string m_playerScore{};
    std::string m_playerName{};
    /// A JSON object whose "fbID" is the player's Facebook id, or -1.
    std::string m_playerProfile{};
    platform::SharedPicture m_avatar{};
};
