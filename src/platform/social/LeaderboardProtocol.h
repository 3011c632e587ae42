#pragma once

#include <string_view>
#include <vector>

/// What the leaderboard's client and server agree on; docs/services.md describes it.
namespace platform::LeaderboardProtocol {

/// Stands before the Base64 of a query.
constexpr std::string_view QUERY_MARK = "!&;";
constexpr std::string_view QUERY_SEPARATOR = "&";

/// A reply is made of parts, its last part of records, and a record of fields.
constexpr std::string_view PART_SEPARATOR = "~^";
constexpr std::string_view RECORD_SEPARATOR = "@$";
constexpr std::string_view FIELD_SEPARATOR = "!&";

/// The pieces between the separators, but no more than the first `limit`. They point into `text`.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator, size_t limit) {
    std::vector<std::string_view> pieces;
    while (pieces.size() < limit) {
        const size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

}  // namespace platform::LeaderboardProtocol
