#pragma once

#include <optional>
#include <vector>

#include "engine/routines/Tween.h"
#include "engine/scene/Component.h"
#include "services/leaderboard/LeaderBoardUserData.h"
#include "services/leaderboard/RankBadges.h"

namespace engine {
class Button;
class Image;
class RecyclingGrid;
class Text;
}  // namespace engine

class LeaderboardView;
struct LeaderBoardSlot;

/// Fills the leaderboard dialog: it submits the player's stars, shows the rank that they earn above the list of the
/// best hundred, and runs the login that puts a name and a picture to them. It shares its object with the list.
class UILeaderBoardScrollViewAdapter : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Begins a load, whose end hides the dialog `LoadingPopup`: show that, and the leaderboard, right after this call.
    void GetLeaderBoardFromServer(int newCount);
    void ScrollToTop();

private:
    void Start() override;

    void GetLocalUserDataFromServer();
    void OnReceivedLocalUserData(const std::optional<LeaderBoardUserData>& lbData);
    void OnReceivedGooglePlayServiceLeaderBoard(std::vector<LeaderBoardUserData> lbData);
    LeaderBoardSlot CreateNewModel(int index) const;

    void HandleLogInFaceBook();
    void OnReceivedFacebookName(const std::string& name);
    void OnNameUpdated(bool success);
    void OnProfileUpdated();
    /// The login's requests have no time-out, so the cover over them gets one. A late answer still counts.
    void LimitLoginCover();
    void LiftLoginCover();

    engine::RecyclingGrid* list = nullptr;
    LeaderboardView* leaderboardView = nullptr;
    engine::Button* logInFbBtn = nullptr;
    const engine::Picture* defaultTexture = nullptr;

    // The player's own row.
    engine::Object* ownRow = nullptr;
    engine::Text* playerNameText = nullptr;
    engine::Text* playerScoreText = nullptr;
    engine::Image* rawImage = nullptr;
    RankBadges m_badges;
    /// That of the badge that shows.
    engine::Text* playerRankText = nullptr;
    platform::SharedPicture m_ownPicture;

    std::vector<LeaderBoardUserData> currentLeaderBoard;
    engine::Tween m_loginCoverLimit;
};
