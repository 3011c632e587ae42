/*
 * Drives two leaderboard front ends against an in-memory games service whose callbacks run before
 * the call returns, so the tests need no waiting. The fake logs activations and reported scores in
 * one list, and Note turns the records that reach a callback into strings in another. Each test
 * compares these lists with the exact sequence it expects, so a repeated, missing or reordered
 * call fails it.
 */
#include "platform/Sdk.h"
#include "services/leaderboard/GoogleLeaderboard.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "support/GameTest.h"

namespace {

using namespace testing;
using platform::GamesService;
namespace Manager = Larkspur::social::LeaderboardManager;

/// Ann leads, the local player is second, and the third has no profile.
struct ThreePlayers : GamesService {
    std::vector<std::string> calls;
    bool authenticated = false;
    std::vector<Score> scores{{"ann", 1, 2000, "2,000"}, {"me", 2, 1000, "1,000"}, {"gone", 3, 5, "5"}};

    void Activate(bool /*debugLog*/) override { calls.emplace_back("activate"); }
    // The flag is set before the callback runs, so a callback that asks IsAuthenticated already
    // gets true.
    void Authenticate(ResultCallback done) override { done(authenticated = true); }
    bool IsAuthenticated() const override { return authenticated; }
    Profile LocalUser() const override { return {"me", "Me"}; }
    void ReportScore(const std::string& board, std::int64_t score, ResultCallback /*done*/) override {
        calls.push_back(board + " " + std::to_string(score));
    }
    void LoadScores(const std::string& board, std::optional<int> /*rows*/, PageCallback done) override {
        // The last value is the local player's own score, passed beside the whole page.
        done({board, true, 3, scores, scores[1]});
    }
    void LoadUsers(const std::vector<std::string>& /*ids*/,
                   std::function<void(const std::vector<Profile>&)> done) override {
        // Profiles come in another order than the scores and leave out "gone", so names must be
        // matched by id and the third row needs a fallback.
        done({LocalUser(), {"ann", "Ann"}});
    }
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
};

class GamesServiceTest : public GameTest {
protected:
    void Note(const LeaderBoardUserData& record) {
        records.push_back(std::to_string(record.m_playerRank) + " " + record.m_playerName + " " + record.m_playerScore);
    }

    ThreePlayers& service = platform::InstallSdk<GamesService, ThreePlayers>();
    std::vector<std::string> records;
};

TEST_F(GamesServiceTest, TheManagerAuthenticatesWhenAskedForABoardAndNamesItsPlayers) {
    GoogleLeaderboard& board = *GoogleLeaderboard::Instance();
    board.UpdateScore("stars", 1);
    board.LoadUserAndDisplay("stars", 3, [&](const auto& list) {
        for (const auto& record : list) Note(record);
    });
    board.LoadLocalUserDataAndDisplay("stars", [&](const auto& record) { Note(record); });
    // The log must hold one "activate" after the load and both Init calls, and "stars 1", sent
    // before authentication, must be missing.
    board.Init();
    board.Init();
    board.UpdateScore("stars", 2);
    EXPECT_THAT(records, ElementsAre("1 Ann 2,000", "2 Me 1,000", "3 Unknow 5", "2 Me 1,000"));
    EXPECT_THAT(service.calls, ElementsAre("activate", "stars 2"));
}

TEST_F(GamesServiceTest, ThePlainFrontEndDropsAScoreUntilAuthenticatedAndFindsTheOwnRank) {
    Manager::SetLEADERBOARDID("stars");
    Manager::ReportScore(1);
    Manager::ReportScore(2);
    EXPECT_THAT(service.calls, ElementsAre("stars 2"));

    Manager::lb().scores = service.scores;
    // With five rows the own score is among them and is printed from its number, "1000" and not
    // "1,000". With one row only Ann is left, so the own record falls back to rank 100000 and
    // score 0.
    for (const int top : {5, 1}) Manager::LoadProfile(top, [&](const auto& /*top*/, const auto& own) { Note(own); });
    EXPECT_THAT(records, ElementsAre("2 Me 1000", "100000 Me 0"));
}

}  // namespace
