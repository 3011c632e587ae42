#pragma once

#include "foundation/core/Singleton.h"
#include "services/leaderboard/ILeaderBoardServices.h"

/// The client of the game's own leaderboard server, and of the Facebook login that gives a player a name and a face.
/// Every request is answered in a later frame. A network error and a malformed reply are failures; the body that comes
/// with an error status is read like any other reply.
class QuennelLeaderBoardServices : public Singleton_Template<QuennelLeaderBoardServices>, public ILeaderBoardServices {
public:
    void Init() override;
    /// Answers inside the call when the player is logged in already.
    void Authenticate(ResultCallback cb) override;
    bool ISAuthenticated() const override;
    /// Whether the server knows the player. Once it does, the answer comes inside the call.
    void ISAnynomousAuthenticated(const std::string& leaderBoardID, const std::string& userID, ResultCallback cb);

    void LoadLeaderBoard(const std::string& leaderBoardId, int topCount, ListCallback cb) override;
    void LoadLocalUserProfile(const std::string& leaderBoardId, const std::string& userId, RecordCallback cb) override;

    /// Submits share one callback: when two overlap, the later caller gets both answers.
    void SubmitScore(const std::string& leaderBoardId, const std::string& userId, std::int64_t score,
                     const std::string& userName, SubmitCallback cb) override;
    void SubmitScore(const std::string& leaderBoardId, const std::string& userId, const std::string& score,
                     const std::string& userName, SubmitCallback cb) override;
    /// Without asking first whether the server knows the player.
    void SubmitScore(const std::string& leaderBoardId, const std::string& userId, const std::string& score,
                     const std::string& userName, bool isNewUser, SubmitCallback cb);

    /// These two have no time-out.
    void UpdateName(const std::string& leaderBoardId, const std::string& userID, const std::string& userName,
                    ResultCallback cb);
    void UpdateProfile(const std::string& leaderBoardId, const std::string& userId, const std::string& userProfile,
                       ResultCallback cb);

    /// A query as it follows "/leaderboard?" in the address.
    static std::string Base64URL(const std::string& url);

private:
    using ReplyCallback = std::function<void(bool isSuccess, const std::string& reply)>;

    void Send(const std::string& query, float timeout, ReplyCallback done);
    void SendLogged(const std::string& query, float timeout, ReplyCallback done);
    void SendScore(const std::string& leaderBoardId, const std::string& userId, const std::string& score,
                   const std::string& userName, bool isNewUser);
    void OnHandleSubmitScoreDone(bool isSuccess, const std::string& record);
    /// Adds the logged-in player's picture, when there is one to be had, and passes the record on.
    void WithOwnPicture(LeaderBoardUserData record, RecordCallback done);

    ResultCallback authenCB;
    SubmitCallback submitCB;
    /// The server has been asked for the player since the game started.
    bool hasCheckLocalAuthen = false;
    /// The server is known to have a record of the player.
    bool isLocalAuthenticated = false;
};
