/*
 * Signs the player in to the games service, reports scores and loads leaderboard pages. Both
 * display methods build on `GetLeaderBoardData`, which signs in if needed and hands over to
 * `LoadPage`. That keeps the last page, from which the local player's record can later be answered
 * without a new request.
 */
#include "services/leaderboard/GoogleLeaderboard.h"

#include "platform/Sdk.h"
#include "services/leaderboard/GamesServiceRecords.h"

using platform::GamesService;

namespace {

GamesService& Service() {
    return platform::Sdk<GamesService>();
}

void LogAuthentication(bool success) {
    LoggerUtils::Log(success ? "LeaderBoard Authenticate success" : "LeaderBoard Authenticate fail");
}

}  // namespace

void GoogleLeaderboard::Init() {
    // The flag is set before the outcome is known, so a failed sign-in is not repeated by calling
    // `Init` again; `GetLeaderBoardData` makes its own attempt.
    if (std::exchange(hasInited, true)) return;
    Service().Activate(/*debugLog=*/true);
    LoggerUtils::Log("Init Google Player Service");
    Service().Authenticate([this](bool success) {
        LogAuthentication(success);
        initDoneCallback.Invoke();
    });
}

void GoogleLeaderboard::UpdateScore(const std::string& leaderBoardId, std::int64_t score) {
    if (!Service().IsAuthenticated()) return;
    Service().ReportScore(leaderBoardId, score, [](bool success) {
        LoggerUtils::Log(success ? "Update Score Success" : "Update Score Fail");
    });
}

void GoogleLeaderboard::GetLeaderBoardData(const std::string& leaderBoardID, int topNum,
                                           GamesService::PageCallback cb) {
    if (Service().IsAuthenticated()) {
        LoadPage(leaderBoardID, topNum, cb);
        return;
    }
    // Captures copies, because the id is a reference that may be gone when the answer comes.
    Service().Authenticate([=, this](bool success) {
        LogAuthentication(success);
        if (success) LoadPage(leaderBoardID, topNum, cb);
    });
}

void GoogleLeaderboard::LoadPage(const std::string& leaderBoardID, int topNum, const GamesService::PageCallback& cb) {
    Service().LoadScores(leaderBoardID, topNum, [this, cb](const GamesService::ScorePage& page) {
        // Stored before the callback runs, so a callback that asks for the local player already
        // finds this page.
        currentLeaderBoardData = page;
        cb(page);
        LoggerUtils::LogFormat("Leaderboard data valid: {0} approx:{1} have {2}", page.isValid, page.approximateCount,
                               page.scores.size());
    });
}

void GoogleLeaderboard::LoadUserAndDisplay(const std::string& leaderBoardId, int topNum,
                                           ILeaderBoardServices::ListCallback cb) {
    GetLeaderBoardData(leaderBoardId, topNum, [this, cb](const GamesService::ScorePage& page) {
        LoadRecordsOf(page.scores, [this, cb](std::vector<LeaderBoardUserData> records) {
            currentLeaderBoardUserData = std::move(records);
            cb(currentLeaderBoardUserData);
        });
    });
}

void GoogleLeaderboard::LoadLocalUserDataAndDisplay(const std::string& leaderBoardId,
                                                    std::function<void(LeaderBoardUserData)> cb) {
    const auto answer = [cb](const GamesService::ScorePage& page) {
        const GamesService::Profile user = Service().LocalUser();
        // Without a score of the player's own, a default one stands in, so the callback still gets
        // a record.
        const GamesService::Score score = page.playerScore.value_or(GamesService::Score());
        cb({user.id, score.rank, score.formattedValue, user.name, LeaderBoardUserData::NO_PROFILE});
    };
    if (Service().IsAuthenticated() && currentLeaderBoardData) {
        answer(*currentLeaderBoardData);
    } else {
        // One entry is enough, as only the page's `playerScore` is read. The page loaded here also
        // replaces the stored one.
        GetLeaderBoardData(leaderBoardId, 1, answer);
    }
}
