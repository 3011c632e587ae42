#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/social/GamesService.h"
#include "services/leaderboard/LeaderBoardUserData.h"

/// A second, plainer front end to the platform's games service. The game does not use it.
namespace Larkspur::social {

/// The board's id on each platform.
struct LEADERBOARDIDS {
    static constexpr const char* PATH = "Config/";
    static constexpr const char* NAME = "LEADERBOARD_SETTING";

    bool FIRST_TIME = true;
    bool ENABLE_IOS = false;
    bool ENABLE_ANDROID = false;
    std::string LEADERBOARDID_IOS;
    std::string LEADERBOARDID_ANDROID;
    bool isLeaderboardIDsFoldoutOpened = false;

    void Init() {}
    const std::string& LEADERBOARDID() const { return LEADERBOARDID_ANDROID; }
    static std::string PathToAsset() { return std::string(PATH) + NAME + ".asset"; }
};

namespace LeaderboardManager {

using ProfilesCallback =
    std::function<void(const std::vector<LeaderBoardUserData>& top, const LeaderBoardUserData& own)>;

/// The board that the operations below read. It is empty until its user fills it.
platform::GamesService::ScorePage& lb();
/// The player's record as `LoadProfile` last found it.
LeaderBoardUserData& userLocalData();
/// The top of the board as `LoadProfile` last found it, and those players' ids.
std::vector<LeaderBoardUserData>& leaderBoardUserDatas();
std::vector<std::string>& usersID();

// The games service starts and authenticates by itself, so this front end has nothing to set up.
inline constexpr bool LEADERBOARD_INIT_IS_INITIALIZED = false;
inline void Init() {}
inline void ProcessAuthentication(bool /*success*/) {}

/// Kept in the store.
std::string LEADERBOARDID();
void SetLEADERBOARDID(const std::string& id);

bool IsInitialized();
void AuthAndroid();
std::string Getname();
platform::SharedPicture GetUserImage();

/// The first `topNum` scores of `lb` with their players' names and pictures. A player who is not among them gets the
/// score "0" and the rank 100000.
void LoadProfile(int topNum, ProfilesCallback cb);
/// The same, after logging whether the player is authenticated.
void LoadUsersProfile(int topNum, ProfilesCallback cb);
/// Loads the scores of `lb` afresh, and answers only when the player's is among them.
void GetScoreUser(std::function<void(const std::string& score, int rank)> callback);

/// Before the player is authenticated these three only start an authentication.
void ReportScore(const std::string& leaderboardID, int score);
void ReportScore(int score);
void ShowAchievementsUI();
void ShowLeaderboardUI();

void serviceReadyHandler();
void serviceNotReadyHandler(const std::string& error);

}  // namespace LeaderboardManager
}  // namespace Larkspur::social
