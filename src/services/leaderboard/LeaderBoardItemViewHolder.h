#pragma once

#include <string>
#include <vector>

#include "engine/core/NameMap.h"
#include "engine/scene/Component.h"
#include "platform/SharedPicture.h"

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
    const engine::Picture* defaultAvatar = nullptr;
};

/// One row of the leaderboard's list. It is reused for other players as the list scrolls.
class LeaderBoardItemViewHolder : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void UpdateViews(const LeaderBoardSlot& model);

    /// A text from outside on one line, and cut to what a row has room for.
    static std::string ForDisplay(std::string_view text);
    /// Of the badges for the ranks 1, 2, 3 and all others, leaves only the one for `rank` on, with that text.
    static void ShowBadge(const std::vector<engine::Object*>& badges, int rank, const std::string& text);

private:
    /// The pictures that have come, by Facebook id. All rows share them, and none is ever dropped.
    static engine::NameMap<platform::SharedPicture>& fbAvatar();
    void UpdateFBAvatar(const std::string& fbID);

    engine::Text* playerName = nullptr;
    engine::Text* playerScore = nullptr;
    engine::Image* avatar = nullptr;
    std::vector<engine::Object*> displayTop;
    /// Of the player whom the row shows now.
    std::string m_fbID;
};
