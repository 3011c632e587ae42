/*
 * Talks to the leaderboard server by building query strings, sending them through Send and giving
 * the replies to LeaderboardReply. Submitting a score can take two requests:
 * ISAnynomousAuthenticated asks whether the server knows the player, then SendScore picks the
 * request for a new or a known one. Facebook supplies the login and the player's own picture,
 * which WithOwnPicture adds before a record reaches the caller. The waiting login and submit
 * callbacks are members, one of each, and two flags remember between requests whether the player
 * has a record.
 */
#include "services/leaderboard/QuennelLeaderBoardServices.h"

#include <fmt/core.h>

#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "platform/Sdk.h"
#include "platform/social/Facebook.h"
#include "platform/social/LeaderboardProtocol.h"
#include "platform/social/LeaderboardServer.h"
#include "services/FBManager.h"
#include "services/leaderboard/LeaderboardReply.h"

using namespace engine;
using namespace platform;
using namespace platform::LeaderboardProtocol;

namespace {

// Seconds.
constexpr float TIMEOUT = 5;
constexpr float NO_TIMEOUT = 0;

// The values go in without any escaping, so an "&" in a board or user id would start a new field.
std::string Query(std::string_view request, const std::string& board, const std::string& userId) {
    return fmt::format("request={}&package_game_name={}&user_id={}", request, board, userId);
}

/// The protocol has no escapes, so what would end a field of the query or of a reply becomes a blank.
std::string NameField(std::string name) {
    for (const std::string_view separator : {QUERY_SEPARATOR, PART_SEPARATOR, RECORD_SEPARATOR}) {
        // The search goes on from the blank just put in, which relies on no separator being a
        // blank itself. A separator of several characters shrinks to a single blank.
        for (size_t at = name.find(separator); at != std::string::npos; at = name.find(separator, at)) {
            name.replace(at, separator.size(), " ");
        }
    }
    return "&user_name=" + name;
}

}  // namespace

void QuennelLeaderBoardServices::Init() {
    const auto activate = [] {
        // This also runs as the answer to Init, so it cannot take for granted that the SDK is
        // ready.
        if (Sdk<Facebook>().IsInitialized()) {
            Sdk<Facebook>().ActivateApp();
        } else {
            LoggerUtils::Log("Failed to Initialize the Facebook SDK");
        }
    };
    if (Sdk<Facebook>().IsInitialized()) {
        activate();
    } else {
        Sdk<Facebook>().Init(activate, {});
    }
}

// The result comes from ISAuthenticated and not from the login's answer, so a login that ends
// without a logged-in player gives false, whatever the cause. A second call before the answer
// replaces the first callback, which is then never called.
void QuennelLeaderBoardServices::Authenticate(ResultCallback cb) {
    authenCB = std::move(cb);
    const auto answer = [this] {
        if (!ISAuthenticated()) LoggerUtils::Log("User cancelled login");
        // A copy, since the answer may ask again.
        const ResultCallback pending = authenCB;
        pending(ISAuthenticated());
    };
    if (ISAuthenticated()) {
        answer();
    } else {
        Sdk<Facebook>().LogIn({"public_profile"}, answer);
    }
}

bool QuennelLeaderBoardServices::ISAuthenticated() const {
    return Sdk<Facebook>().IsLoggedIn();
}

void QuennelLeaderBoardServices::ISAnynomousAuthenticated(const std::string& leaderBoardID, const std::string& userID,
                                                          ResultCallback cb) {
    // Only a yes is remembered; after a no or a failed request the server is asked again. A submit
    // can set isLocalAuthenticated too, but that counts here only after a first check.
    if (hasCheckLocalAuthen && isLocalAuthenticated) {
        cb(true);
        return;
    }
    hasCheckLocalAuthen = true;
    SendLogged(Query("get", leaderBoardID, userID), TIMEOUT, [this, cb](bool isSuccess, const std::string& text) {
        const auto reply = isSuccess ? LeaderboardReply::Parse(text) : std::nullopt;
        // A failed request, a malformed reply and a rank of 0 or less all give false, and
        // SubmitScore then sends the score as a new player's.
        isLocalAuthenticated = reply && reply->rank > 0;
        cb(isLocalAuthenticated);
    });
}

void QuennelLeaderBoardServices::LoadLeaderBoard(const std::string& leaderBoardId, int topCount, ListCallback cb) {
    if (topCount <= 0) return;
    // For a topCount of 10 the query ends in "&from=0&to=10". ParseRange gets the same number and
    // cuts a longer reply down to it.
    const std::string query = fmt::format("{}&from=0&to={}", Query("getrange", leaderBoardId, "-1"), topCount);
    Send(query, TIMEOUT, [cb, topCount](bool isSuccess, const std::string& text) {
        // The caller gets an empty list after a failure and cannot tell it from a board without
        // records.
        cb(isSuccess ? LeaderboardReply::ParseRange(text, topCount) : std::vector<LeaderBoardUserData>());
    });
}

void QuennelLeaderBoardServices::LoadLocalUserProfile(const std::string& leaderBoardId, const std::string& userId,
                                                      RecordCallback cb) {
    SendLogged(Query("get", leaderBoardId, userId), TIMEOUT, [this, cb](bool isSuccess, const std::string& text) {
        const auto reply = isSuccess ? LeaderboardReply::Parse(text) : std::nullopt;
        // The reply points into the text, which need not last beyond this call. Player copies what
        // it needs into strings, so the record can wait for its picture.
        if (const auto player = reply ? reply->Player() : std::nullopt) {
            WithOwnPicture(*player, cb);
        } else {
            cb(std::nullopt);
        }
    });
}

void QuennelLeaderBoardServices::SubmitScore(const std::string& leaderBoardId, const std::string& userId,
                                             std::int64_t score, const std::string& userName, SubmitCallback cb) {
    SubmitScore(leaderBoardId, userId, std::to_string(score), userName, std::move(cb));
}

void QuennelLeaderBoardServices::SubmitScore(const std::string& leaderBoardId, const std::string& userId,
                                             const std::string& score, const std::string& userName, SubmitCallback cb) {
    // The callback has to be in place before anything is sent, because OnHandleSubmitScoreDone
    // finds it only here.
    submitCB = std::move(cb);
    // The strings are captured as copies, since the answer may come after the caller's own are
    // gone.
    ISAnynomousAuthenticated(leaderBoardId, userId,
                             [=, this](bool isKnown) { SendScore(leaderBoardId, userId, score, userName, !isKnown); });
}

void QuennelLeaderBoardServices::SubmitScore(const std::string& leaderBoardId, const std::string& userId,
                                             const std::string& score, const std::string& userName, bool isNewUser,
                                             SubmitCallback cb) {
    submitCB = std::move(cb);
    SendScore(leaderBoardId, userId, score, userName, isNewUser);
}

void QuennelLeaderBoardServices::SendScore(const std::string& leaderBoardId, const std::string& userId,
                                           const std::string& score, const std::string& userName, bool isNewUser) {
    // A known player "u1" with 50 points on board "b" gives
    // "request=updatescore&package_game_name=b&user_id=u1&user_score=50". A new player's query
    // also carries the name and the blank profile.
    std::string query = Query(isNewUser ? "update" : "updatescore", leaderBoardId, userId) + "&user_score=" + score;
    if (isNewUser) query += NameField(userName) + "&user_params=" + LeaderboardReply::BLANK_PROFILE;
    SendLogged(query, TIMEOUT,
               [this](bool isSuccess, const std::string& text) { OnHandleSubmitScoreDone(isSuccess, text); });
}

void QuennelLeaderBoardServices::OnHandleSubmitScoreDone(bool isSuccess, const std::string& record) {
    Log::Info("Record: " + record);
    const auto answer = [this](const std::optional<LeaderBoardUserData>& player) {
        // A copy, since the answer may submit again.
        const SubmitCallback pending = submitCB;
        pending(player.has_value(), player);
    };
    const auto reply = isSuccess ? LeaderboardReply::Parse(record) : std::nullopt;
    if (!reply) {
        answer(std::nullopt);
        return;
    }
    // After a first score the server has a record, so once a check has been made the next submit
    // skips the question.
    isLocalAuthenticated = reply->rank > 0;
    // The answer to a submit carries only the rank and the score.
    WithOwnPicture({/*playerID=*/"", reply->rank, std::string(reply->score), /*playerName=*/"", /*playerProfile=*/""},
                   answer);
}

void QuennelLeaderBoardServices::WithOwnPicture(LeaderBoardUserData record, RecordCallback done) {
    // The picture is sought by the id of the Facebook login, not by the record's player id, so
    // this suits only records of the local player.
    const std::optional<Facebook::AccessToken> token = Sdk<Facebook>().CurrentToken();
    if (!token) {
        record.m_playerProfile = LeaderBoardUserData::NO_PROFILE;
        done(record);
        return;
    }
    // The lambda is mutable because it changes its own copy of the record. The other callback
    // below holds a separate copy, without a picture.
    const auto withPicture = [record, done](SharedPicture picture) mutable {
        record.m_avatar = std::move(picture);
        done(record);
    };
    FBManager::Instance()->GetFBProfiePicWithID(token->userId, withPicture, [record, done] { done(record); });
}

void QuennelLeaderBoardServices::UpdateName(const std::string& leaderBoardId, const std::string& userID,
                                            const std::string& userName, ResultCallback cb) {
    // Success here means only that an answer came, since its text is not read.
    SendLogged(Query("updatename", leaderBoardId, userID) + NameField(userName), NO_TIMEOUT,
               [cb](bool isSuccess, const std::string& /*text*/) { cb(isSuccess); });
}

void QuennelLeaderBoardServices::UpdateProfile(const std::string& leaderBoardId, const std::string& userId,
                                               const std::string& userProfile, ResultCallback cb) {
    // The profile is not cleaned as a name is, so it must not hold "&".
    SendLogged(Query("updateparams", leaderBoardId, userId) + "&user_params=" + userProfile, NO_TIMEOUT,
               [cb](bool isSuccess, const std::string& /*text*/) { cb(isSuccess); });
}

std::string QuennelLeaderBoardServices::Base64URL(const std::string& url) {
    // The query is encoded as a whole behind the mark, so callers pass it on plain.
    return std::string(QUERY_MARK) + ToBase64(url);
}

void QuennelLeaderBoardServices::SendLogged(const std::string& query, float timeout, ReplyCallback done) {
    // The query is logged here because Send encodes it, after which it is no longer readable.
    Log::Info("Submit url: " + query);
    Send(query, timeout, std::move(done));
}

void QuennelLeaderBoardServices::Send(const std::string& query, float timeout, ReplyCallback done) {
    // The server's error statuses come with a reply as well, so only a missing answer is a failure here.
    Sdk<LeaderboardServer>().Get(Base64URL(query), timeout, [done = std::move(done)](const HttpResponse& response) {
        if (response.error.empty()) {
            done(true, response.body);
        } else {
            // The text is now a message and not a reply, so receivers have to check isSuccess
            // before they parse it.
            done(false, "Error: " + response.error);
        }
    });
}
