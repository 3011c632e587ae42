/*
 * Tests the anonymous sign-in and the posts that depend on it against a loopback server. SignIn
 * restarts the game with a fresh reply but the same store, so a test can call it repeatedly and
 * see which ids survive.
 */
#include "engine/storage/Store.h"
#include "services/server/GameServerAPI.h"
#include "services/server/OnlinePlayerProfile.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace engine;
using namespace testing;

class SignInTest : public GameTest {
protected:
    /// Launches and signs in. The first address is dead, and the second answers its probe with an error status.
    void SignIn(const std::string& reply) {
        server.SetHandler([reply](const httplib::Request& request, httplib::Response& response) {
            // A 404 to the probe still counts as a server found; only the address that does not
            // connect is passed over.
            response.status = request.path == "/ping" ? 404 : 200;
            response.set_content(reply, "application/json");
            // Returning false leaves the "silent" request unanswered, for the timeout test.
            return request.path != "/silent";
        });
        options.settings = {R"(ROOT_URLS=["http://127.0.0.1:1","http://127.0.0.1:)" + std::to_string(server.Port()) +
                            "\"]"};
        Restart();
        GameServerAPI::Instance()->Init();
        driver.WaitFor([] { return GameServerAPI::Instance()->IsInitialized() && !Http::IsBusy(); }, "the sign-in");
    }

    LoopbackServer server{{}};
};

TEST_F(SignInTest, KeepsTheDevicesIdAndTakesOnlyASuccessfulReply) {
    SignIn(R"({"success": true, "data": {"onlineId": "p1"}})");
    const std::string localId = Store::GetString("localId");
    EXPECT_THAT(localId, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The first sign-in sends the id made on the device and an empty onlineId.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("/ping", "/signinAnonymous localId=" + localId + "&onlineId="));
    EXPECT_FALSE(OnlinePlayerProfile::Instance()->dataInfo().m_bEmpty);

    // A refusal, a success without data and broken JSON must each leave both stored ids alone.
    for (const char* reply : {R"({"success": false, "data": {"onlineId": "p2"}})", R"({"success": true})", "[1"}) {
        SignIn(reply);
        EXPECT_EQ(Store::GetString("localId") + Store::GetString("onlineId"), localId + "p1") << reply;
    }
    SignIn(R"({"success": true, "data": {"localId": "given"}})");
    // The joined text is "given" alone, so a successful reply without an onlineId clears the old
    // "p1".
    EXPECT_EQ(Store::GetString("localId") + Store::GetString("onlineId"), "given");
}

TEST_F(SignInTest, APostFailsBeforeAServerIsFoundAndTimesOutInGameTime) {
    std::string failure;
    const auto note = [&](const std::string& error, const std::string& /*text*/) { failure = error; };
    GameServerAPI::Instance()->PostAPI("silent", {}, note);
    // The error is there as soon as PostAPI returns; exchange also clears it for the next post.
    EXPECT_EQ(std::exchange(failure, ""), "Not initialize yet");

    SignIn("{}");
    GameServerAPI::Instance()->PostAPI("silent", {}, note);
    // At scale 0 the 20 seconds do not count. Then 14 seconds must not be enough and 16 must, so
    // the limit lies between them.
    Time::SetScale(0);
    Wait(20);
    Time::SetScale(1);
    Wait(14);
    EXPECT_EQ(failure, "");
    Wait(2);
    EXPECT_NE(failure, "");
    EXPECT_FALSE(Http::IsBusy());
}

}  // namespace
