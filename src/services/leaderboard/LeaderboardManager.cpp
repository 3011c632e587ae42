/*
 * Wraps the platform's games service in free functions over one shared state: a page of scores,
 * the records made from it, the players' ids and the player's own record. LoadProfile works on the
 * page as it stands, while GetScoreUser replaces it with a fresh one, so the page has to be filled
 * before LoadProfile can list anybody. The board id in the store serves the short form of
 * ReportScore, whereas GetScoreUser goes by the board id inside the page.
 */
#include "services/leaderboard/LeaderboardManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "foundation/core/LoggerUtils.h"
#include "platform/Sdk.h"
#include "services/leaderboard/GamesServiceRecords.h"

namespace Larkspur::social::LeaderboardManager {
namespace {

using namespace engine;
using platform::GamesService;

constexpr const char* BOARD_ID_KEY = "__LEADERBOARDID";
constexpr int UNRANKED = 100000;

struct State {
    GamesService::ScorePage lb;
    std::vector<LeaderBoardUserData> leaderBoardUserDatas;
    std::vector<std::string> usersID;
    // A placeholder until LoadProfile answers, with the greatest rank that an int can hold.
    LeaderBoardUserData userLocalData{"Unindetified", std::numeric_limits<int>::max(), "xxxxx", UNKNOWN_PLAYER,
                                      LeaderBoardUserData::NO_PROFILE};
};

GamesService& Service() {
    return platform::Sdk<GamesService>();
}

// Looks for the player by id in the given scores only. An entry with rank 3 and value 50 gives
// rank 3 and the score "50"; without an entry the rank is UNRANKED and the score "0".
LeaderBoardUserData OwnRecordIn(const std::vector<GamesService::Score>& scores) {
    const GamesService::Profile user = Service().LocalUser();
    const auto own = std::ranges::find(scores, user.id, &GamesService::Score::userId);
    const bool listed = own != scores.end();
    return {user.id, listed ? own->rank : UNRANKED, std::to_string(listed ? own->value : 0), user.name,
            LeaderBoardUserData::NO_PROFILE};
}

}  // namespace

GamesService::ScorePage& lb() {
    return Shared<State>().lb;
}

LeaderBoardUserData& userLocalData() {
    return Shared<State>().userLocalData;
}

std::vector<LeaderBoardUserData>& leaderBoardUserDatas() {
    return Shared<State>().leaderBoardUserDatas;
}

std::vector<std::string>& usersID() {
    return Shared<State>().usersID;
}

std::string LEADERBOARDID() {
    return Store::GetString(BOARD_ID_KEY);
}

void SetLEADERBOARDID(const std::string& id) {
    LoggerUtils::Log("setting leaderboard id = " + id);
    Store::SetString(BOARD_ID_KEY, id);
    Store::Save();
}

bool IsInitialized() {
    return Service().IsAuthenticated();
}

void AuthAndroid() {
    // The outcome is only logged, so a caller who needs it has to ask IsInitialized later.
    Service().Authenticate(
        [](bool success) { Log::Info(fmt::format("AuthAndroid success = {}", success ? "True" : "False")); });
}

std::string Getname() {
    return Service().LocalUser().name;
}

platform::SharedPicture GetUserImage() {
    return Service().LocalUser().image;
}

void LoadProfile(int topNum, ProfilesCallback cb) {
    std::vector<GamesService::Score> top = lb().scores;
    // The clamp keeps resize from adding blank scores: of 5 scores, a topNum of 10 leaves 5 and
    // one of -1 leaves none.
    top.resize(std::clamp(topNum, 0, static_cast<int>(top.size())));
    // The ids change at once, but the records only when the answer comes, so the two lists need
    // not match in between.
    usersID().clear();
    for (const GamesService::Score& score : top) usersID().push_back(score.userId);
    // The answer holds its own copy of the scores, so a change of the page in the meantime does
    // not matter.
    LoadRecordsOf(top, [top, cb](const std::vector<LeaderBoardUserData>& records) {
        leaderBoardUserDatas() = records;
        // Only the cut list is searched: with a topNum of 10, a player in 11th place counts as
        // unranked.
        userLocalData() = OwnRecordIn(top);
        cb(records, userLocalData());
    });
}

void LoadUsersProfile(int topNum, ProfilesCallback cb) {
    Log::Info(IsInitialized() ? "Da xac thuc" : "Chua xac thuc");
    LoadProfile(topNum, std::move(cb));
}

void GetScoreUser(std::function<void(const std::string&, int)> callback) {
    Service().LoadScores(lb().boardId, std::nullopt, [callback](const GamesService::ScorePage& page) {
        // The whole page is replaced, its board id included.
        lb() = page;
        const std::string ownId = Service().LocalUser().id;
        for (const GamesService::Score& score : page.scores) {
            Log::Info(fmt::format("Scores in leaderboard: {}", score.value));
            Log::Info(score.userId + " " + ownId);
            if (score.userId == ownId) callback(std::to_string(score.value), score.rank);
        }
    });
}

void ReportScore(const std::string& leaderboardID, int score) {
    if (!IsInitialized()) {
        // The score is not kept, so the caller has to report it again once the player is
        // authenticated.
        AuthAndroid();
        return;
    }
    Service().ReportScore(leaderboardID, score,
                          [](bool success) { Log::Info(success ? "Update Score Success" : "Update Score Fail"); });
}

void ReportScore(int score) {
    ReportScore(LEADERBOARDID(), score);
}

void ShowAchievementsUI() {
    if (IsInitialized()) {
        Service().ShowAchievementsUI();
    } else {
        AuthAndroid();
    }
}

void ShowLeaderboardUI() {
    Service().ShowLeaderboardUI();
}

void serviceReadyHandler() {
    Log::Info("Service is ready");
}

void serviceNotReadyHandler(const std::string& /*error*/) {
    Log::Info("Service is not ready");
}

}  // namespace Larkspur::social::LeaderboardManager
