#pragma once

#include <string>
#include <utility>

#include "platform/SharedPicture.h"

/// One player's line on a leaderboard.
struct LeaderBoardUserData {
    /// The profile of a record that was made without a Facebook login. It is not JSON, so no picture is sought for it.
    static constexpr const char* NO_PROFILE = "{fbID:-1}";

    LeaderBoardUserData() = default;
    LeaderBoardUserData(std::string playerID, int playerRank, std::string playerScore, std::string playerName,
                        std::string playerProfile, platform::SharedPicture avatar = {})
        : m_playerName(std::move(playerName)),
          m_playerRank(playerRank),
          m_playerScore(std::move(playerScore)),
          m_playerId(std::move(playerID)),
          m_playerProfile(std::move(playerProfile)),
          m_avatar(std::move(avatar)) {}

    const std::string& PlayerName() const { return m_playerName; }
    void SetPlayerName(std::string value) { m_playerName = std::move(value); }
    int PlayerRank() const { return m_playerRank; }
    void SetPlayerRank(int value) { m_playerRank = value; }
    const std::string& PlayerScore() const { return m_playerScore; }
    void SetPlayerScore(std::string value) { m_playerScore = std::move(value); }
    const std::string& PlayerId() const { return m_playerId; }
    void SetPlayerId(std::string value) { m_playerId = std::move(value); }
    const std::string& PlayerProfile() const { return m_playerProfile; }
    void SetPlayerProfile(std::string value) { m_playerProfile = std::move(value); }
    const platform::SharedPicture& Avatar() const { return m_avatar; }
    void SetAvatar(platform::SharedPicture value) { m_avatar = std::move(value); }

    std::string m_playerName;
    int m_playerRank = 0;
    std::string m_playerScore;
    std::string m_playerId;
    /// A JSON object whose "fbID" is the player's Facebook id, or -1.
    std::string m_playerProfile;
    platform::SharedPicture m_avatar;
};
