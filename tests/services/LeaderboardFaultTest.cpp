// The leaderboard dialog against a server that damages its replies or holds them back, on the virtual clock.
// DAMAGE_CASES sets how many replies are damaged; a case's number is its seed.

#include <random>

#include "engine/core/ActionQueue.h"
#include "engine/core/Encoding.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "platform/Sdk.h"
#include "platform/social/LeaderboardProtocol.h"
#include "platform/social/LeaderboardServer.h"
#include "platform/social/ScoreBook.h"
#include "services/leaderboard/QuennelLeaderBoardServices.h"
#include "shell/dialogs/DialogManager.h"
#include "support/Environment.h"
#include "support/RunTest.h"

namespace {

using namespace engine;

// The number of cases when DAMAGE_CASES gives none.
constexpr int USUAL_CASES = 400;
constexpr int RIVALS = 6;
constexpr const char* BOARD = "shambletown_stars";
constexpr const char* TIMEOUT_TOAST = "Get Leaderboard Timeout!!";

/// One to three cuts, repeats, changed bytes, or pieces that mean something to the reply's readers.
std::string Damaged(std::string reply, std::mt19937& random) {
    // Among these are field separators, a number one above the 32-bit maximum, one too large for a
    // double, and the start of a four-byte UTF-8 character. The zero byte needs the counted
    // constructor, because a plain literal would end before it.
    const std::string pieces[] = {"~^",
                                  "@$",
                                  "!&",
                                  "-",
                                  "2147483648",
                                  "1e999",
                                  "nan",
                                  "\n",
                                  "\xf0\x9f",
                                  "\"",
                                  std::string(1, '\0'),
                                  std::string(900, '['),
                                  std::string(5000, '9')};
    // The bound is included, so a position may equal the reply's length. That is still valid for
    // each edit below: at the end, erase removes nothing, and insert and replace append.
    const auto upTo = [&](size_t most) { return random() % (most + 1); };
    for (size_t edits = 1 + upTo(2); edits > 0; --edits) {
        // The numbers that the rest depends on stand at the front.
        const size_t at = upTo(upTo(1) == 0 ? reply.size() : std::min<size_t>(reply.size(), 12));
        switch (upTo(4)) {
            case 0: reply.resize(at); break;
            case 1: reply.erase(at, upTo(8)); break;
            // Repeats the reply's tail from a random point; substr makes a copy, so the string is
            // not inserted into itself while it changes.
            case 2: reply.insert(at, reply.substr(upTo(reply.size()))); break;
            case 3: reply.replace(at, 1, 1, static_cast<char>(random())); break;
            default: reply.replace(at, upTo(1), pieces[upTo(std::size(pieces) - 1)]);
        }
    }
    return reply;
}

// Answers from a real ScoreBook and then spoils the outcome of requests chosen by the start of
// their decoded query. The three prefixes are independent: a refusal replaces a damaged reply, and
// a hold delays whichever answer was picked.
struct FaultyServer : platform::LeaderboardServer {
    platform::ScoreBook book;
    /// Requests whose query begins so get a damaged reply, or none until `lateAnswer` is called.
    std::string damages = "none";
    std::string holds = "none";
    /// And these end in a network error.
    std::string refuses = "none";
    std::mt19937 random;
    // Holds one answer only; a second held request would replace the first.
    Action lateAnswer;
    std::vector<std::string> queries;

    void Get(const std::string& encodedQuery, float timeout, Http::Completion done) override {
        const size_t mark = platform::LeaderboardProtocol::QUERY_MARK.size();
        // The text after the mark is Base64. The decoded query is stored for the tests to inspect,
        // and the reference is good until the next request grows the vector.
        const std::string& query = queries.emplace_back(FromBase64(encodedQuery.substr(mark)).value());
        // The book is asked before any fault is applied, so a refused or held request has still
        // reached it.
        std::string reply = book.Answer(encodedQuery).value();
        if (query.starts_with(damages)) reply = Damaged(reply, random);
        Action answer = [done, reply] { done({"", 200, reply}); };
        if (query.starts_with(refuses)) answer = [done] { done({"Connection refused", 0, ""}); };
        if (query.starts_with(holds)) {
            // A held request must have been sent with a timeout of 0, so the limit the tests
            // observe is not one passed along with the request.
            EXPECT_EQ(timeout, 0);
            lateAnswer = std::move(answer);
        } else {
            // Posted rather than called, so the completion does not run inside Get.
            MainThread().Post(std::move(answer));
        }
    }
};

class LeaderboardFaultTest : public RunTest {
protected:
    void SetUp() override {
        options.settings = {"facebookTestId=99", "facebookTestName=Ann Lee"};
        EnterMenu();
        server = &platform::InstallSdk<platform::LeaderboardServer, FaultyServer>();
        // Rival 3, for example, gets 300 points. The name has a two-byte character, which damage
        // can split, and the doubled braces come out as single ones around the JSON.
        for (int id = 1; id <= RIVALS; ++id) {
            server->book.Answer(QuennelLeaderBoardServices::Base64URL(fmt::format(
                R"(request=update&package_game_name={0}&user_id={1}&user_score={1}00&user_name=Zoë&user_params={{"fbID":{1}}})",
                BOARD, id)));
        }
    }

    static bool Shows(DialogIndex dialog) { return DialogManager::Instance()->IsVisible(dialog); }

    // Returns once the loading cover is gone, whether the board or the toast has followed; the
    // caller checks which.
    void Open() {
        run().ShowLeaderBoard();
        driver.Frame();
        driver.UntilGone("LoadingPopup", 1);
        driver.Wait(0.5F);
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void DismissToast() {
        ASSERT_TRUE(Driver::ShowsText(TIMEOUT_TOAST));
        driver.Click("btn_confirm");
        driver.UntilGone("PopUp");
    }

    static void ExpectCleanRows() {
        auto& list = DialogManager::Instance()->Find<RecyclingGrid>(DialogIndex::Leaderboard);
        EXPECT_GT(list.Count(), 0);
        for (const Text* label : list.Owner().GetAllInChildren<Text>()) {
            int characters = 0;
            // TakeCodePoint shortens the rest by one character per round, so the limit counts
            // characters and not bytes. Anything below a space, such as a newline or a zero byte,
            // fails.
            for (std::string_view rest = label->text; !rest.empty(); ++characters) EXPECT_GE(TakeCodePoint(rest), U' ');
            EXPECT_LE(characters, 18);
        }
    }

    FaultyServer* server = nullptr;
};

// Whatever the damage, a load must end in exactly one of two states, a readable board or the
// timeout toast, and leave no cover behind.
TEST_F(LeaderboardFaultTest, ADamagedReplyGivesCleanRowsOrTheToast) {
    const int cases = FromEnvironment("DAMAGE_CASES", USUAL_CASES);
    // Case 5 takes entry 5 % 4 = 1. The entries are prefixes: "request=update" also covers
    // updatename, updateparams and updatescore, and "request=" covers every kind. The list reply
    // stands twice to get more of the cases.
    constexpr std::array KINDS{"request=getrange", "request=update", "request=getrange", "request="};
    int listed = 0;
    for (int number = 0; number < cases && !HasFailure(); ++number) {
        SCOPED_TRACE(number);
        server->random.seed(number);
        server->damages = KINDS.at(number % KINDS.size());
        int answers = 0;
        // Runs alongside the dialog's own requests; its callback must come exactly once even if
        // its reply is damaged.
        QuennelLeaderBoardServices::Instance()->LoadLocalUserProfile(BOARD, "1",
                                                                     [&](const auto& /*own*/) { ++answers; });
        Open();
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(Shows(DialogIndex::LoadingPopup));
        // The two must differ, so both showing at once fails as well as neither.
        ASSERT_NE(Shows(DialogIndex::Leaderboard), Shows(DialogIndex::PopUp));
        if (Shows(DialogIndex::PopUp)) {
            DismissToast();
            continue;
        }
        ++listed;
        ExpectCleanRows();
        driver.Click("BackBtnLeaderboard_Portrail");
    }
    // Damage that always or never showed would prove little.
    EXPECT_GT(listed, cases / 10);
    // With 400 cases the board must show in 41 to 359 of them. Below ten cases the division gives
    // 0, and each outcome must still occur at least once.
    EXPECT_LT(listed, cases - cases / 10);
}

// The cover must still be up after 9 seconds and gone after 11, which places the login's limit
// between them.
TEST_F(LeaderboardFaultTest, ASilentServerDoesNotKeepTheLoginsCoverUpAndItsLateAnswerCounts) {
    Open();
    server->holds = "request=updatename";
    driver.Click("btnLogIn");
    driver.Wait(9);
    EXPECT_TRUE(Shows(DialogIndex::LoadingPopup));
    driver.Wait(2);
    EXPECT_FALSE(Shows(DialogIndex::LoadingPopup));
    DismissToast();
    driver.Click("BackBtnLeaderboard_Portrail");

    // Cleared so that only what the late answer sets off is counted.
    server->queries.clear();
    server->lateAnswer();
    // Longer than the limit, so a second toast would have had time to appear. The late rename
    // leads on to updateparams but no further, unlike a login answered in time, which also sends
    // the score and reloads.
    driver.Wait(11);
    ASSERT_EQ(server->queries.size(), 1U);
    EXPECT_TRUE(server->queries.front().starts_with("request=updateparams"));
    EXPECT_FALSE(Shows(DialogIndex::PopUp));
}

// The refused request is the second of four; the score and the reload must follow it all the same.
TEST_F(LeaderboardFaultTest, AFailedProfileUpdateStillReloadsTheBoard) {
    Open();
    server->refuses = "request=updateparams";
    server->queries.clear();
    driver.Click("btnLogIn");
    driver.Wait(1);
    ASSERT_EQ(server->queries.size(), 4U);
    EXPECT_TRUE(server->queries[1].starts_with("request=updateparams"));
    EXPECT_TRUE(server->queries[2].starts_with("request=updatescore"));
    EXPECT_TRUE(server->queries[3].starts_with("request=getrange"));
    EXPECT_TRUE(Driver::ShowsText("Ann Lee"));
    EXPECT_FALSE(Shows(DialogIndex::LoadingPopup));
}

TEST_F(LeaderboardFaultTest, ALoginThatIsAnsweredInTimeGetsNoToast) {
    Open();
    driver.Click("btnLogIn");
    // Waits past the login's limit, to show that a finished login leaves no timer that still
    // raises the toast.
    driver.Wait(11);
    EXPECT_TRUE(Driver::ShowsText("Ann Lee"));
    EXPECT_FALSE(Shows(DialogIndex::PopUp));
}

}  // namespace
