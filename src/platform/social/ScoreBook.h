#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameMap.h"

namespace platform {

/// The server's side of the leaderboard protocol: the players of every board, and the reply to each request.
class ScoreBook {
public:
    struct Player {
        std::string id;
        std::string name;
        std::int64_t score = 0;
        std::string profile;
    };

    /// None when the text is not one that `ToJson` wrote.
    static std::optional<ScoreBook> FromJson(const std::string& text);
    std::string ToJson() const;

    /// Takes what follows "/leaderboard?" in the address. None when that is no request of the protocol.
    std::optional<std::string> Answer(std::string_view encodedQuery);

private:
    /// Each board's players in the order of their arrival, which breaks ties.
    engine::NameMap<std::vector<Player>> m_boards;
};

}  // namespace platform
