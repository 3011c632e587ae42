#pragma once

#include <string>

#include "engine/core/NameMap.h"
#include "engine/scene/Component.h"
#include "platform/SharedPicture.h"
#include "services/leaderboard/RankBadges.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// What one row of the leaderboard shows.
struct LeaderBoardSlot {
    int playerRank = 0;
    std::string playerName;
    std::string playerScore;
    std::string playerProfile;
    /// The record's own picture. A row goes by the profile instead.
    platform::SharedPicture playerAvatar{};
    const engine::Picture* defaultAvatar = nullptr;
};

/// One row of the leaderboard's list. It is reused for other players as the list scrolls.
class LeaderBoardItemViewHolder : public engine::Component {
public:
    void UpdateViews(const LeaderBoardSlot& model);
    /// `UpdateViews` leaves these two nothing to do.
    void UpdateScores() {}
    void UpdateFriendsAvatars() {}

    /// A text from outside on one line, and cut to what a row has room for.
    static std::string ForDisplay(std::string_view text);

private:
    /// What a record's profile holds.
    struct UserProfile {
        /// Empty when the profile does not read.
        std::string fbID;

        static UserProfile Parse(const std::string& json);
    };

    void OnCreate() override { CollectViews(); }
    void CollectViews();
    /// The pictures that have come, by Facebook id. All rows share them, and none is ever dropped.
    static engine::NameMap<platform::SharedPicture>& fbAvatar();
    void UpdateFBAvatar(const std::string& fbID);

    engine::Text* playerName = nullptr;
    engine::Text* playerScore = nullptr;
    engine::Text* playerRank = nullptr;
    engine::Image* avatar = nullptr;
    RankBadges m_badges;
    /// Of the player whom the row shows now.
    UserProfile m_profile;
};
