#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SharedPicture.h"

namespace platform {

/// The platform's own player accounts and leaderboards. The desktop's never authenticates, and its boards are empty.
class GamesService {
public:
    struct Profile {
        std::string id{};
        std::string name{};
        SharedPicture image{};
    };
    struct Score {
        std::string userId{};
        int rank = 0;
        std::int64_t value = 0;
        std::string formattedValue{};
    };
    struct ScorePage {
        std::string boardId{};
        bool isValid = false;
        std::int64_t approximateCount = 0;
        std::vector<Score> scores{};
        std::optional<Score> playerScore{};
    };
    using ResultCallback = std::function<void(bool success)>;
    using PageCallback = std::function<void(const ScorePage&)>;

    static std::unique_ptr<GamesService> MakeDesktop();
    virtual ~GamesService() = default;

    virtual void Activate(bool debugLog) = 0;
    virtual void Authenticate(ResultCallback done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Blank until the player is authenticated.
    virtual Profile LocalUser() const = 0;

    virtual void ReportScore(const std::string& boardId, std::int64_t score, ResultCallback done) = 0;
    /// The public scores of all time, from the top; without a number of rows, as many as the service likes.
    virtual void LoadScores(const std::string& boardId, std::optional<int> rows, PageCallback done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(const std::vector<Profile>&)> done) = 0;

    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace platform
