/*
 * Loads the leaderboard in two requests and runs the login as a chain of callbacks. A load first
 * submits the player's own score; the record that comes back fills the own row, and only then are
 * the top records requested, kept in currentLeaderBoard and shown through the list, which asks for
 * one cell at a time by index. The login goes from authentication to the name, to the server's
 * copy of the name, to the profile, and ends in a new load if the dialog still shows. Callbacks
 * hold the component weakly, since it may be gone when an answer comes.
 */
#include "services/leaderboard/UILeaderBoardScrollViewAdapter.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"
#include "platform/Sdk.h"
#include "platform/social/Facebook.h"
#include "services/JsonText.h"
#include "services/leaderboard/LeaderBoardItemViewHolder.h"
#include "services/leaderboard/LeaderboardView.h"
#include "services/leaderboard/QuennelLeaderBoardServices.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UIPopupToast.h"

using namespace engine;
using platform::Facebook;
using Row = LeaderBoardItemViewHolder;

namespace {

constexpr int TOP_COUNT = 100;
constexpr float LOGIN_COVER_SECONDS = 10;
constexpr const char* TIMEOUT_TOAST = "Get Leaderboard Timeout!!";

QuennelLeaderBoardServices& Client() {
    return *QuennelLeaderBoardServices::Instance();
}

PlayerData& Statistics() {
    return LocalStatisticsTracker::Instance()->trackingData.playerData;
}

void HideLoadingPopup() {
    DialogManager::Instance()->HideDialog(DialogIndex::LoadingPopup, /*showInstantly=*/true);
}

// Ends a failed load: the cover and the leaderboard both close at once, and a toast says why. It
// uses no member of the component, so a callback may call it after the component is gone.
void GiveUp() {
    HideLoadingPopup();
    DialogManager::Instance()->HideDialog(DialogIndex::Leaderboard, /*showInstantly=*/true);
    UIPopupToast::Instance()->ShowPopup(TIMEOUT_TOAST);
}

}  // namespace

void UILeaderBoardScrollViewAdapter::Describe(TypeInfo& type) {
    using Self = UILeaderBoardScrollViewAdapter;
    Component::Describe(type);
    // These fields are registered by name; m_badges, playerRankText and the rest of the state are
    // filled in by code instead.
    type.Field("list", &Self::list).Field("leaderboardView", &Self::leaderboardView);
    type.Field("logInFbBtn", &Self::logInFbBtn).Field("defaultTexture", &Self::defaultTexture);
    type.Field("playerNameText", &Self::playerNameText).Field("playerScoreText", &Self::playerScoreText);
    type.Field("rawImage", &Self::rawImage).Field("ownRow", &Self::ownRow);
}

void UILeaderBoardScrollViewAdapter::Start() {
    // The list calls this with a cell and an index, so the cell is filled afresh from the record
    // at that index and must not rely on what it showed before.
    list->onBindCell = [this](Object& cell, int index) { cell.Require<Row>().UpdateViews(CreateNewModel(index)); };
    m_badges = RankBadges::Of(*ownRow);
    // No rank is known before the first answer, so the own row starts without a badge.
    m_badges.HideAll();
    logInFbBtn->onClick.Add(this, &UILeaderBoardScrollViewAdapter::HandleLogInFaceBook);
    // The login is offered only to a player who is not authenticated yet.
    logInFbBtn->Owner().SetActive(!Client().ISAuthenticated());
}

// The count is ignored: how many records are requested is set by TOP_COUNT.
void UILeaderBoardScrollViewAdapter::GetLeaderBoardFromServer(int /*newCount*/) {
    GetLocalUserDataFromServer();
}

void UILeaderBoardScrollViewAdapter::ScrollToTop() {
    list->ScrollTo(0);
}

void UILeaderBoardScrollViewAdapter::GetLocalUserDataFromServer() {
    // Failure is handled before the weak pointer is looked at, so the cover is taken down even
    // when the component no longer exists.
    const auto submitted = [self = Weak(this)](bool success, const std::optional<LeaderBoardUserData>& record) {
        if (!success) {
            GiveUp();
        } else if (self) {
            self->OnReceivedLocalUserData(record);
        }
    };
    Client().SubmitScore(leaderboardView->LeaderBoarID(), Statistics().userID, Statistics().maxScore,
                         Statistics().userName, submitted);
}

void UILeaderBoardScrollViewAdapter::OnReceivedLocalUserData(const std::optional<LeaderBoardUserData>& lbData) {
    if (!lbData) {
        LoggerUtils::Log("Local User Data is Null");
        return;
    }
    playerNameText->text = Row::ForDisplay(Statistics().userName);
    // The image gets a bare pointer, so this member shares ownership of the picture for as long as
    // the row shows it. Without an avatar the row falls back to defaultTexture.
    m_ownPicture = lbData->m_avatar;
    rawImage->picture = m_ownPicture ? m_ownPicture.get() : defaultTexture;
    playerScoreText->text = std::to_string(Statistics().maxScore);
    // Each rank group has a text of its own, so the pointer is taken anew on every load. A player
    // who moves from rank 4 to rank 3 gets the text of another badge.
    playerRankText = &m_badges.Show(lbData->m_playerRank);
    playerRankText->text = FormatN0(lbData->m_playerRank);

    // Requested only after the own record has arrived, so a failed submission never gets as far as
    // the list.
    Client().LoadLeaderBoard(leaderboardView->LeaderBoarID(), TOP_COUNT,
                             [self = Weak(this)](std::vector<LeaderBoardUserData> records) {
                                 if (self) self->OnReceivedGooglePlayServiceLeaderBoard(std::move(records));
                             });
}

void UILeaderBoardScrollViewAdapter::OnReceivedGooglePlayServiceLeaderBoard(std::vector<LeaderBoardUserData> lbData) {
    LoggerUtils::LogFormat("Recieve leaderboard data OK! : {0}", lbData.size());
    // An empty answer closes the dialog like a failed one. The lines below still run, so the list
    // drops to 0 cells and keeps none of the previous records.
    if (lbData.empty()) GiveUp();
    // The records must be in place before the count is set, because cells are bound by reading
    // this vector at their index.
    currentLeaderBoard = std::move(lbData);
    list->SetCount(static_cast<int>(currentLeaderBoard.size()));
    HideLoadingPopup();
}

LeaderBoardSlot UILeaderBoardScrollViewAdapter::CreateNewModel(int index) const {
    // at() throws for an index outside the loaded records, so the list's count must match the
    // vector's size.
    const LeaderBoardUserData& record = currentLeaderBoard.at(index);
    return {record.m_playerRank,    record.m_playerName, record.m_playerScore,
            record.m_playerProfile, record.m_avatar,     defaultTexture};
}

void UILeaderBoardScrollViewAdapter::HandleLogInFaceBook() {
    Client().Authenticate([self = Weak(this)](bool accepted) {
        // A refusal is reported even when the component is gone, as these calls go only to shared
        // dialogs.
        if (!accepted) {
            HideLoadingPopup();
            UIPopupToast::Instance()->ShowPopup("Log in facebook canceled");
            return;
        }
        if (!self) return;
        DialogManager::Instance()->ShowDialog(DialogIndex::LoadingPopup, {}, /*isShowInstance=*/true);
        // Starts the limit before the first request of the chain, so that it spans the requests
        // for the name, its update and the profile together.
        self->LimitLoginCover();
        platform::Sdk<Facebook>().GraphGet("me?fields=name", [self](const Facebook::GraphResult& result) {
            // An answer without a name becomes an empty string, which OnReceivedFacebookName takes
            // as the end of the login.
            if (self) self->OnReceivedFacebookName(MemberText(ParseForeignJson(result.rawAnswer), "name").value_or(""));
        });
    });
}

void UILeaderBoardScrollViewAdapter::OnReceivedFacebookName(const std::string& name) {
    if (name.empty()) {
        LiftLoginCover();
        return;
    }
    // The name is stored on the device before the server hears of it, so it stays even if the
    // update there fails.
    Statistics().userName = name;
    LocalStatisticsTracker::Instance()->Save();
    Client().UpdateName(leaderboardView->LeaderBoarID(), Statistics().userID, name, [self = Weak(this)](bool success) {
        if (self) self->OnNameUpdated(success);
    });
}

void UILeaderBoardScrollViewAdapter::OnNameUpdated(bool success) {
    const std::optional<Facebook::AccessToken> token = platform::Sdk<Facebook>().CurrentToken();
    // The profile update needs the user id from the token, so a missing token ends the login just
    // as a refused name does.
    if (!success || !token) {
        LiftLoginCover();
        return;
    }
    // From here the login counts as done for the player: the button goes before the profile is
    // sent, whose own result is ignored.
    logInFbBtn->Owner().SetActive(false);
    // The id is inserted without quotes, so it goes out as a JSON number: the id 42 gives
    // {"fbID":42}.
    Client().UpdateProfile(leaderboardView->LeaderBoarID(), Statistics().userID, "{\"fbID\":" + token->userId + "}",
                           [self = Weak(this)](bool /*success*/) {
                               if (self) self->OnProfileUpdated();
                           });
}

void UILeaderBoardScrollViewAdapter::OnProfileUpdated() {
    // After a late answer the player may be in a run, which a failed load would interrupt with its toast.
    if (DialogManager::Instance()->IsVisible(DialogIndex::Leaderboard)) GetLocalUserDataFromServer();
    LiftLoginCover();
}

void UILeaderBoardScrollViewAdapter::LimitLoginCover() {
    // Captures nothing, so it touches only shared dialogs. It does not cancel the requests, whose
    // callbacks still run later.
    const auto giveUp = [] {
        HideLoadingPopup();
        UIPopupToast::Instance()->ShowPopup(TIMEOUT_TOAST);
    };
    // Stops the limit of an earlier attempt. With a new login 8 seconds after the first, the old
    // limit would otherwise take the new cover down after 2 seconds.
    m_loginCoverLimit.Stop();
    m_loginCoverLimit = Tween::Delay(this, LOGIN_COVER_SECONDS, giveUp).OnRealTime();
}

// Takes the cover down together with its limit; hiding the popup alone would leave the limit
// running, and its time-out toast would appear after the login had ended.
void UILeaderBoardScrollViewAdapter::LiftLoginCover() {
    m_loginCoverLimit.Stop();
    HideLoadingPopup();
}
