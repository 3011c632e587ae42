#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/leaderboard/LeaderBoardUserData.h"

/// A service that keeps the players' scores.
class ILeaderBoardServices {
public:
    using ResultCallback = std::function<void(bool success)>;
    using ListCallback = std::function<void(std::vector<LeaderBoardUserData> records)>;
    using RecordCallback = std::function<void(std::optional<LeaderBoardUserData> record)>;
    using SubmitCallback = std::function<void(bool success, std::optional<LeaderBoardUserData> record)>;

    virtual void Init() = 0;
    virtual void Authenticate(ResultCallback cb) = 0;
    virtual bool ISAuthenticated() const = 0;
    /// The best players first; none after a failure. A `topCount` of 0 or less is never answered.
    virtual void LoadLeaderBoard(const std::string& leaderBoardId, int topCount, ListCallback cb) = 0;
    virtual void LoadLocalUserProfile(const std::string& leaderBoardId, const std::string& userId,
                                      RecordCallback cb) = 0;
    /// The record of the answer holds the rank and the score that the service now has.
    virtual void SubmitScore(const std::string& leaderBoardId, const std::string& userId, std::int64_t score,
                             const std::string& userName, SubmitCallback cb) = 0;
    virtual void SubmitScore(const std::string& leaderBoardId, const std::string& userId, const std::string& score,
                             const std::string& userName, SubmitCallback cb) = 0;

protected:
    ~ILeaderBoardServices() = default;
};
