#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "platform/social/GamesService.h"
#include "services/leaderboard/ILeaderBoardServices.h"

/// A leaderboard over the platform's games service. The game uses its own server instead, and never makes one.
class GoogleLeaderboard : public Singleton_Template<GoogleLeaderboard> {
public:
    /// Fires when `Init` has tried to authenticate, whatever came of it.
    engine::Event<> initDoneCallback;
    std::vector<LeaderBoardUserData> currentLeaderBoardUserData;

    /// Only the first call counts.
    void Init();
    /// Dropped unless the player is authenticated.
    void UpdateScore(const std::string& leaderBoardId, std::int64_t score);

    /// These three authenticate first where needed, and never answer when that fails.
    void GetLeaderBoardData(const std::string& leaderBoardID, int topNum, platform::GamesService::PageCallback cb);
    void LoadUserAndDisplay(const std::string& leaderBoardId, int topNum, ILeaderBoardServices::ListCallback cb);
    /// From the page that was loaded last, if there is one. A player without a score gets rank 0.
    void LoadLocalUserDataAndDisplay(const std::string& leaderBoardId, std::function<void(LeaderBoardUserData)> cb);

private:
    void LoadPage(const std::string& leaderBoardID, int topNum, const platform::GamesService::PageCallback& cb);

    bool hasInited = false;
    std::optional<platform::GamesService::ScorePage> currentLeaderBoardData;
};
