/*
 * Carries leaderboard queries either to a server over HTTP or to a `ScoreBook` in this process, as
 * the host setting decides. Both take the same encoded query and answer through the same kind of
 * completion, so the caller need not know which one it has. The local one loads its book when it
 * is made and saves it after requests that change it.
 */
#include "platform/social/LeaderboardServer.h"

#include <fmt/core.h>

#include "engine/core/ActionQueue.h"
#include "engine/core/Settings.h"
#include "engine/storage/SaveFiles.h"
#include "platform/social/ScoreBook.h"

namespace platform {
namespace {

using namespace engine;

class RemoteServer final : public LeaderboardServer {
public:
    // Ends in the question mark, so `Get` only has to append the query.
    RemoteServer(const std::string& host, int port) : apiUrl(fmt::format("http://{}:{}/leaderboard?", host, port)) {}

private:
    void Get(const std::string& encodedQuery, float timeout, Http::Completion done) override {
        Http::Get(apiUrl + encodedQuery, timeout, std::move(done));
    }

    std::string apiUrl;
};

class LocalResponder final : public LeaderboardServer {
public:
    LocalResponder() {
        const std::optional<std::string> text = SaveFiles::Read(BOOK_FILE);
        // No saved file is the normal first start: the book begins empty.
        if (!text) return;
        if (auto book = ScoreBook::FromJson(*text)) {
            m_book = std::move(*book);
        } else {
            // The unreadable text is handed over before a later `Get` can write the new, empty
            // book in its place.
            SaveFiles::KeepAsBad(BOOK_FILE, *text);
        }
    }

private:
    static constexpr const char* BOOK_FILE = "leaderboard.json";
    static constexpr int OK = 200;
    static constexpr int BAD_REQUEST = 400;

    void Get(const std::string& encodedQuery, float /*timeout*/, Http::Completion done) override {
        const std::string before = m_book.ToJson();
        const std::optional<std::string> reply = m_book.Answer(encodedQuery);
        // Comparing the whole text before and after saves the file only when something changed.
        // The first query for a new board counts as a change too, because `Answer` adds the board.
        if (std::string after = m_book.ToJson(); after != before) SaveFiles::Write(BOOK_FILE, std::move(after));
        // A refused query still gets its completion, with `BAD_REQUEST` and an empty text. The
        // reply is captured by value because the action may outlast this call.
        MainThread().Post([done, reply] { done({"", reply ? OK : BAD_REQUEST, reply.value_or("")}); });
    }

    ScoreBook m_book;
};

}  // namespace

std::unique_ptr<LeaderboardServer> LeaderboardServer::MakeDesktop() {
    const std::string host = Settings::Text("leaderboardHost");
    if (host.empty()) return std::make_unique<LocalResponder>();
    return std::make_unique<RemoteServer>(host, Settings::Integer("leaderboardPort"));
}

}  // namespace platform
