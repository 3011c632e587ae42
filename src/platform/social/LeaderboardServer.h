#pragma once

#include <memory>
#include <string>

#include "engine/net/Http.h"

namespace platform {

/// The way to the leaderboard: HTTP to the settings "leaderboardHost" and "leaderboardPort", or, without a host, a
/// `ScoreBook` that is kept in leaderboard.json in the data folder.
class LeaderboardServer {
public:
    static std::unique_ptr<LeaderboardServer> MakeDesktop();
    virtual ~LeaderboardServer() = default;

    /// Asks for "/leaderboard?" followed by the text as it is. A time-out of 0 seconds waits for ever.
    virtual void Get(const std::string& encodedQuery, float timeout, engine::Http::Completion done) = 0;
};

}  // namespace platform
