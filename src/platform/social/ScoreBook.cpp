/*
 * Answers leaderboard queries from boards held in memory, and turns those boards into JSON and
 * back. `Answer` decodes the query into named fields, applies any change to the board, ranks a
 * copy of it and formats the reply. The change comes before the ranking, so a player who sends a
 * score gets the resulting place back. Saving is left to the caller.
 */
#include "platform/social/ScoreBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Encoding.h"
#include "platform/social/LeaderboardProtocol.h"

namespace platform {

// The member names are also the keys in the saved JSON. Parsing throws when one is missing, so
// after a renaming `FromJson` gives none for books saved before it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScoreBook::Player, id, name, score, profile)

namespace {

using namespace LeaderboardProtocol;
using Player = ScoreBook::Player;
using Board = std::vector<Player>;
using Query = engine::NameMap<std::string>;

constexpr size_t MAX_QUERY_FIELDS = 16;

Query Decode(std::string_view encodedQuery) {
    // An empty query has no "package_game_name", so `Answer` refuses it.
    if (!encodedQuery.starts_with(QUERY_MARK)) return {};
    const std::string text = engine::FromBase64(encodedQuery.substr(QUERY_MARK.size())).value_or("");
    Query query;
    for (const std::string_view field : Split(text, QUERY_SEPARATOR, MAX_QUERY_FIELDS)) {
        const size_t equals = field.find('=');
        // Cuts at the first equals sign only: "user_name=a=b" gives the name "a=b". A field
        // without the sign is skipped, and of two with the same name the first is kept.
        if (equals != std::string_view::npos) query.emplace(field.substr(0, equals), field.substr(equals + 1));
    }
    return query;
}

/// 0 for what is no number.
std::int64_t ToNumber(const std::string& text) {
    // `from_chars` stops at the first character that does not fit, so "12ab" gives 12. On overflow
    // it leaves the 0 in place.
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// False for a request that the protocol does not have.
bool Apply(Query& query, Board& board) {
    // `[]` adds a missing field as an empty text, so an absent score counts as 0 and an absent
    // name as blank.
    const std::string& request = query["request"];
    const std::int64_t score = ToNumber(query["user_score"]);
    const auto player = std::ranges::find(board, query["user_id"], &Player::id);
    const bool known = player != board.end();
    if (request == "update" && !known) {
        board.push_back({query["user_id"], query["user_name"], score, query["user_params"]});
    } else if (request == "update") {
        player->name = query["user_name"];
        // Unlike "updatescore", this replaces the score even with a lower one. The profile is left
        // alone.
        player->score = score;
    } else if (request == "updatescore") {
        // Can only raise the score: with 500 on the board, a 300 changes nothing. An unknown
        // player is ignored here, yet the request still counts as valid.
        if (known) player->score = std::max(player->score, score);
    } else if (request == "updatename") {
        if (known) player->name = query["user_name"];
    } else if (request == "updateparams") {
        if (known) player->profile = query["user_params"];
    } else {
        return request == "get" || request == "getrange";
    }
    return true;
}

// The parts are rank, score, number of records and the records. Rank 3 with score 500 and one
// record starts with "3~^500~^1~^"; without records the last part is empty.
std::string Reply(std::ptrdiff_t rank, std::int64_t score, const std::vector<std::string>& records) {
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}", PART_SEPARATOR, rank, score, records.size(),
                       fmt::join(records, RECORD_SEPARATOR));
}

std::string RangeReply(const Board& ranked, std::int64_t from, std::int64_t to) {
    std::vector<std::string> records;
    // Places count from 0 and `to` is excluded, so 0 to 10 gives the first ten. A negative start
    // is raised to 0, and the board's size limits the end.
    for (auto place = std::max<std::int64_t>(from, 0); place < to && place < std::ssize(ranked); ++place) {
        const Player& player = ranked[place];
        records.push_back(fmt::format("{1}{0}{2}{0}{3}{0}{4}", FIELD_SEPARATOR, player.id, player.name, player.score,
                                      player.profile));
    }
    return Reply(0, 0, records);
}

std::string PlayerReply(const Board& ranked, const std::string& id) {
    const auto player = std::ranges::find(ranked, id, &Player::id);
    // Rank 0 means that the player is not on the board, as real ranks start at 1.
    if (player == ranked.end()) return Reply(0, 0, {});
    // The score has a part of its own here, so the record holds three fields, against four in a
    // range reply.
    return Reply(player - ranked.begin() + 1, player->score,
                 {fmt::format("{1}{0}{2}{0}{3}", FIELD_SEPARATOR, player->id, player->name, player->profile)});
}

}  // namespace

std::optional<ScoreBook> ScoreBook::FromJson(const std::string& text) {
    try {
        ScoreBook book;
        nlohmann::json::parse(text).get_to(book.m_boards);
        return book;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string ScoreBook::ToJson() const {
    return nlohmann::json(m_boards).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> ScoreBook::Answer(std::string_view encodedQuery) {
    Query query = Decode(encodedQuery);
    if (!query.contains("package_game_name")) return std::nullopt;
    // Adds the board when the name is new.
    Board& board = m_boards[query["package_game_name"]];
    if (!Apply(query, board)) return std::nullopt;

    // Ranks a copy, because `m_boards` must keep the order of arrival. The stable sort relies on
    // it: of two players with 500, the one who came first ranks higher.
    Board ranked = board;
    std::ranges::stable_sort(ranked, std::greater(), &Player::score);
    if (query["request"] == "getrange") return RangeReply(ranked, ToNumber(query["from"]), ToNumber(query["to"]));
    return PlayerReply(ranked, query["user_id"]);
}

}  // namespace platform
