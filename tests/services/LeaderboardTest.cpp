#include "engine/core/Encoding.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "platform/Sdk.h"
#include "platform/social/Facebook.h"
#include "platform/social/ScoreBook.h"
#include "services/leaderboard/LeaderBoardItemViewHolder.h"
#include "services/leaderboard/QuennelLeaderBoardServices.h"
#include "shell/dialogs/DialogManager.h"
#include "support/LoopbackServer.h"
#include "support/RunTest.h"

namespace {

using namespace engine;
using namespace testing;
using Lines = std::vector<std::string>;

// Its length is also used to cut a request target down to the query that the book expects.
constexpr std::string_view PATH = "/leaderboard?";
constexpr const char* TIMEOUT_TOAST = "Get Leaderboard Timeout!!";

/// The target of a request by the test's player.
std::string Target(const std::string& request, const std::string& rest = "", const std::string& user = "42") {
    // The three-character mark stays outside the Base64. The rest is appended directly after the
    // user id, so it must begin with "&".
    return "/leaderboard?!&;" +
           ToBase64("request=" + request + "&package_game_name=shambletown_stars&user_id=" + user + rest);
}

class LeaderboardTest : public RunTest {
protected:
    void Enter(Lines settings) {
        options.settings = std::move(settings);
        EnterMenu();
        // Must equal the default user in Target, or the expected requests would not match those
        // sent.
        player().userID = "42";
        player().userName = "Ann";
    }

    void EnterOnline(Lines settings = {}) {
        settings.insert(settings.end(),
                        {"leaderboardHost=127.0.0.1", "leaderboardPort=" + std::to_string(server.Port())});
        Enter(settings);
    }

    /// Has `reply` answer one kind of request, and the book the others. A status of 0 never answers.
    LoopbackServer::Handler Serving(const std::string& kind = "", int status = 0, const std::string& reply = "") {
        // The arguments are captured by copy, since the handler outlives this call; the book is
        // reached through the fixture.
        return [=, this](const httplib::Request& request, httplib::Response& response) {
            const std::string query = request.target.substr(PATH.size());
            // Skips the mark before decoding. The closing "&" keeps "update" from also matching
            // "updatename" or "updatescore", and with the default empty kind nothing matches, so
            // the book answers everything.
            const bool scripted = FromBase64(query.substr(3)).value_or("").starts_with("request=" + kind + "&");
            response.status = scripted ? status : 200;
            // The book is asked only for requests that are not scripted, so a scripted update
            // leaves no record in it.
            response.set_content(scripted ? reply : book.Answer(query).value_or(""), "text/plain");
            return response.status != 0;
        };
    }

    void Open() {
        run().ShowLeaderBoard();
        driver.Frame();
        driver.UntilGone("LoadingPopup");
        driver.Wait(0.5F);
    }

    void Close() { driver.Click("BackBtnLeaderboard_Portrail"); }
    static PlayerData& player() { return LocalStatisticsTracker::Instance()->trackingData.playerData; }
    static bool IsOpen() { return DialogManager::Instance()->IsVisible(DialogIndex::Leaderboard); }
    static RecyclingGrid& list() { return DialogManager::Instance()->Find<RecyclingGrid>(DialogIndex::Leaderboard); }
    // The player's own row is not a cell of the grid but an object beside it, under the same
    // parent.
    static std::string OwnRow() { return TextsOf(list().Owner().Parent()->At("ownRow")); }
    // The index counts from 0, while the rank in the text counts from 1.
    static std::string Row(int index) { return TextsOf(*list().CellOf(index)); }

    // Each label is followed by a bar, so rank 1, Ann and score 0 read "1|Ann|0|".
    static std::string TextsOf(Object& row) {
        std::string texts;
        for (const Text* text : row.GetAllInChildren<Text>()) texts += text->text + "|";
        return texts;
    }

    platform::ScoreBook book;
    // Declared after the book its handler uses, so it is destroyed first.
    LoopbackServer server{Serving()};
};

// Without a leaderboard host the board is kept locally. A score of 1234 is stored by the second
// opening, and after entering again with a lower score of 3 the row must still show 1,234.
TEST_F(LeaderboardTest, TheLocalBoardListsANewPlayerAndRemembersThem) {
    Enter({});
    Open();
    EXPECT_EQ(OwnRow(), "1|Ann|0|");
    EXPECT_EQ(Row(0), "1|Ann|0|");
    Close();
    EXPECT_FALSE(IsOpen());
    player().maxScore = 1234;
    Open();

    Enter({});
    player().maxScore = 3;
    Open();
    EXPECT_EQ(list().Count(), 1);
    EXPECT_EQ(Row(0), "1|Ann|1,234|");
    // No test identity is set here, so the login ends as cancelled.
    driver.Click("btnLogIn");
    driver.Wait(0.5F);
    EXPECT_TRUE(Driver::ShowsText("Log in facebook canceled"));
}

TEST_F(LeaderboardTest, SpeaksTheProtocolByteForByte) {
    // Puts a rival straight into the book, without a request that the server would record.
    book.Answer(Target("update", "&user_score=5&user_name=Bob&user_params=", "7").substr(PATH.size()));
    EnterOnline({"facebookTestId=99", "facebookTestName=A&user_score=9~^B@$C???+>>>"});
    // The list is asked for as user -1, not as the player.
    const std::string range = Target("getrange", "&from=0&to=100", "-1");
    player().maxScore = 5;
    Open();
    // A player not yet known is looked up with get and then registered by update, with fbID -1
    // until a login. Bob already has 5 points, so Ann's equal score ranks second.
    EXPECT_THAT(
        server.TakeRequests(),
        ElementsAre(Target("get"), Target("update", R"(&user_score=5&user_name=Ann&user_params={"fbID":-1})"), range));
    EXPECT_EQ(OwnRow(), "2|Ann|5|");

    player().maxScore = 6;
    driver.Click("btnLogIn");
    // Each "&", "~^" and "@$" in the name is sent as one space, so a name cannot add a field or
    // split a record. The list shows the name as sent, cut to 17 characters and an ellipsis.
    driver.WaitFor([] { return Row(0) == "1|A user_score=9 B …|6|"; }, "the reload");
    EXPECT_THAT(server.TakeRequests(), ElementsAre(Target("updatename", "&user_name=A user_score=9 B C???+>>>"),
                                                   Target("updateparams", R"(&user_params={"fbID":99})"),
                                                   Target("updatescore", "&user_score=6"), range));
    // The own row keeps the name as Facebook gave it, separators included, and is cut to the same
    // length.
    EXPECT_EQ(OwnRow(), "1|A&user_score=9~^B…|6|");
    EXPECT_EQ(Row(1), "2|Bob|5|");

    std::optional<LeaderBoardUserData> own;
    QuennelLeaderBoardServices::Instance()->LoadLocalUserProfile("shambletown_stars", "42",
                                                                 [&](auto got) { own = got; });
    driver.WaitFor([&] { return own.has_value(); }, "the profile");
    // Joins score and profile in one comparison: "6" followed by the JSON that updateparams
    // stored.
    EXPECT_EQ(own->m_playerScore + own->m_playerProfile, R"(6{"fbID":99})");
}

// Each fault is one request kind, its status and its reply: error pages, an empty list, a record
// without its score, a negative number, five million bytes without a separator, and no answer at
// all.
TEST_F(LeaderboardTest, ABrokenServerEndsInTheToastWithNoCoverLeft) {
    const std::tuple<std::string, int, std::string> faults[] = {
        {"update", 500, "<html>Internal Server Error</html>"},
        {"update", 200, "<html>"},
        {"getrange", 200, ""},
        {"getrange", 200, "0~^0~^3~^1!&Ann!&5"},
        {"getrange", 200, "0~^0~^1~^1!&Ann"},
        {"getrange", 200, "0~^0~^-4~^"},
        {"getrange", 200, std::string(5'000'000, 'x')},
        {"getrange", 0, ""},
    };
    EnterOnline();
    for (const auto& [kind, status, reply] : faults) {
        SCOPED_TRACE(kind + " " + std::to_string(status) + " " + reply.substr(0, 30));
        server.SetHandler(Serving(kind, status, reply));
        Open();
        EXPECT_FALSE(IsOpen());
        ASSERT_TRUE(Driver::ShowsText(TIMEOUT_TOAST));
        const auto buttons = Driver::Buttons();
        // Every button that can be pressed must belong to the popup, which shows that neither a
        // cover nor the board lies open to taps.
        ASSERT_THAT(buttons, AllOf(Not(IsEmpty()), Each(Field(&Driver::Target::path, HasSubstr("PopUp")))));
        driver.Tap(buttons.front().point);
        driver.Wait(0.5F);
    }
    // The failed first updates did not mark the player as known.
    EXPECT_THAT(server.TakeRequests(), Contains(Target("get")).Times(3));
}

// The reply holds over 100,000 records, yet the grid must stop at 100. A long name is cut, a
// newline becomes a space, an invalid byte becomes U+FFFD, and a score that is not a number is
// shown as it came.
TEST_F(LeaderboardTest, HostileRecordsMakeCleanRows) {
    std::string reply = "0~^0~^2000000000~^1!&" + std::string(100'000, 'W') + "!&12345!&" + std::string(100'000, '[') +
                        "@$2!&a\nb\xff!&lots";
    for (int i = 0; i < 100'000; ++i) reply += "@$3!&Bob!&1";
    server.SetHandler(Serving("getrange", 200, reply + "\r\n"));
    EnterOnline();
    Open();
    EXPECT_EQ(list().Count(), 100);
    EXPECT_EQ(Row(0), "1|WWWWWWWWWWWWWWWWW…|12,345|");
    EXPECT_EQ(Row(1), "2|a b\uFFFD|lots|");
}

TEST_F(LeaderboardTest, AnErrorStatusIsReadLikeAReply) {
    book.Answer(Target("update", "&user_score=5&user_name=Bob&user_params=", "7").substr(PATH.size()));
    // Status 500 with a well-formed body is accepted, whereas the same status with an HTML page
    // ends in the toast: the body decides. Rank 2 comes from this reply, because the book never
    // sees the update and lists only Bob.
    server.SetHandler(Serving("update", 500, "2~^5~^0~^"));
    EnterOnline({"facebookTestId=99", "facebookTestName=Ann Lee"});
    player().maxScore = 5;
    Open();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(OwnRow(), "2|Ann|5|");
    EXPECT_EQ(Row(0), "1|Bob|5|");
    server.TakeRequests();

    // A rename that the server answers with an error status has still been answered, so the login goes on.
    server.SetHandler(Serving("updatename", 500));
    driver.Click("btnLogIn");
    driver.Wait(1);
    EXPECT_THAT(
        server.TakeRequests(),
        ElementsAre(Target("updatename", "&user_name=Ann Lee"), Target("updateparams", R"(&user_params={"fbID":99})"),
                    Target("updatescore", "&user_score=5"), Target("getrange", "&from=0&to=100", "-1")));
    EXPECT_FALSE(DialogManager::Instance()->IsVisible(DialogIndex::LoadingPopup));
}

// Keeps each picture callback under its path, so a test decides when a download finishes.
struct SlowPictures : platform::Facebook {
    std::map<std::string, platform::PictureCallback> pending;

    void DownloadGraphPicture(const std::string& path, platform::PictureCallback done) override {
        pending[path] = done;
    }
    void Init(engine::Action /*done*/, std::function<void(bool)> /*onHide*/) override {}
    bool IsInitialized() const override { return false; }
    void ActivateApp() override {}
    void LogAppEvent(const std::string& /*name*/, std::optional<double> /*sum*/,
                     platform::EventParams /*all*/) override {}
    void LogIn(Lines /*permissions*/, engine::Action /*done*/) override {}
    std::optional<AccessToken> CurrentToken() const override { return {}; }
    void GraphGet(const std::string& /*query*/, std::function<void(const GraphResult&)> /*done*/) override {}
};

TEST_F(LeaderboardTest, ALatePictureIsKeptForItsOwnPlayerAndOnlyNumbersAreFetched) {
    auto& facebook = platform::InstallSdk<platform::Facebook, SlowPictures>();
    Object& row = Template::Get("Leaderboard/Row").Instantiate();
    // Fills the same row again and again, as happens when a grid recycles its cells.
    const auto show = [&](const char* profile) {
        row.Require<LeaderBoardItemViewHolder>().UpdateViews({1, "Ann", "1", profile});
    };
    // This id is odd and above 2^53, so passing it through a double would change it in the path
    // checked below.
    show(R"({"fbID":10157000000000001})");
    show(R"({"fbID":"../me?x="})");
    ASSERT_THAT(facebook.pending, ElementsAre(testing::Key("/v3.1/10157000000000001/picture?width=200&height=200")));

    const auto picture = std::make_shared<Picture>();
    // The picture arrives while the row shows someone else, so the image must stay empty. Showing
    // the first player again must then use the kept picture, as no callback runs a second time.
    facebook.pending.begin()->second(picture, "");
    EXPECT_EQ(row.At<Image>("RawImage").picture, nullptr);
    show(R"({"fbID":10157000000000001})");
    EXPECT_EQ(row.At<Image>("RawImage").picture, picture.get());
}

}  // namespace
