/*
 * Cuts the leaderboard server's text replies into parts, records and fields, and makes player
 * records of them. Both kinds of reply share one order of parts: Parse takes the rank and the
 * score of a single player, ParseRange the count and the records of a list. Parse copies nothing,
 * so the text has to outlive the reply and any call of Player on it.
 */
#include "services/leaderboard/LeaderboardReply.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/util/NumberText.h"
#include "platform/social/LeaderboardProtocol.h"

using namespace platform::LeaderboardProtocol;

namespace {

enum Part { RANK, SCORE, COUNT, RECORDS, PART_COUNT };
enum RangeField { ID, NAME, POINTS, PROFILE, FIELD_COUNT };
/// The record of a single player has no score, so its profile comes earlier.
constexpr size_t OWN_PROFILE = 2;

std::vector<std::string_view> PartsOf(std::string_view text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty text.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    return Split(text, PART_SEPARATOR, PART_COUNT);
}

}  // namespace

std::optional<LeaderboardReply> LeaderboardReply::Parse(std::string_view text) {
    std::vector<std::string_view> parts = PartsOf(text);
    const std::optional<int> rank = ParseInt(parts[RANK]);
    if (!rank || parts.size() <= SCORE) return std::nullopt;
    // A reply may end after the score. The missing parts become empty views, so RECORDS can be
    // read below.
    parts.resize(PART_COUNT);
    return LeaderboardReply{*rank, parts[SCORE], parts[RECORDS]};
}

std::vector<LeaderBoardUserData> LeaderboardReply::ParseRange(std::string_view text, int limit) {
    const std::vector<std::string_view> parts = PartsOf(text);
    if (parts.size() < PART_COUNT) return {};
    // A count of 50 with a limit of 10 gives 10, and one that does not read gives 0. The limit
    // must not be negative, because std::clamp needs ordered bounds.
    const size_t count = std::clamp(ParseInt(parts[COUNT]).value_or(0), 0, limit);
    const std::vector<std::string_view> records = Split(parts[RECORDS], RECORD_SEPARATOR, count);
    if (records.size() < count) return {};

    std::vector<LeaderBoardUserData> list;
    for (const std::string_view record : records) {
        const std::vector<std::string_view> fields = Split(record, FIELD_SEPARATOR, FIELD_COUNT);
        // One record without a score voids the whole list.
        if (fields.size() <= POINTS) return {};
        list.push_back({std::string(fields[ID]), static_cast<int>(list.size()) + 1, std::string(fields[POINTS]),
                        std::string(fields[NAME]),
                        std::string(fields.size() > PROFILE ? fields[PROFILE] : BLANK_PROFILE)});
    }
    return list;
}

std::optional<LeaderBoardUserData> LeaderboardReply::Player() const {
    // The score is read as a number and written out anew, so "12.50" becomes "12.5".
    const std::optional<float> points = ParseFloat(score);
    const auto fields = Split(Split(records, RECORD_SEPARATOR, 1).front(), FIELD_SEPARATOR, FIELD_COUNT);
    if (!points || fields.size() <= OWN_PROFILE) return std::nullopt;
    return LeaderBoardUserData{std::string(fields[ID]), rank, fmt::format("{}", *points), std::string(fields[NAME]),
                               std::string(fields[OWN_PROFILE])};
}
