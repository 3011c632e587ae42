/*
 * Plays Facebook's part on the desktop, with a test user from the settings in place of a real
 * login. `LogIn` fills the token, which `CurrentToken` and `GraphGet` then depend on, while app
 * events go to the shared `EventSink`. Answers made here are posted to the main thread's queue and
 * not called directly.
 */
#include "platform/social/Facebook.h"

#include <nlohmann/json.hpp>

#include "engine/core/ActionQueue.h"
#include "engine/core/Settings.h"
#include "platform/Sdk.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* SERVICE = "Facebook";

class DesktopFacebook final : public Facebook {
    void Init(Action done, std::function<void(bool)> /*onHide*/) override {
        // The action holds `this`, so the object must outlive it. The flag is set before `done`,
        // which may ask `IsInitialized`.
        MainThread().Post([this, done] {
            m_initialized = true;
            done();
        });
    }

    bool IsInitialized() const override { return m_initialized; }
    void ActivateApp() override { Sdk<EventSink>().Record({SERVICE, "setup", "activate"}); }

    void LogAppEvent(const std::string& name, std::optional<double> valueToSum, EventParams params) override {
        // The sum travels as one more parameter, after the caller's own.
        if (valueToSum) params.emplace_back("valueToSum", *valueToSum);
        Sdk<EventSink>().Record({SERVICE, "event", name, std::move(params)});
    }

    void LogIn(std::vector<std::string> readPermissions, Action done) override {
        MainThread().Post([this, readPermissions, done] {
            const std::string id = Settings::Text("facebookTestId");
            // All the permissions asked for are granted. Without a test id the token stays as it
            // was, so an earlier login is kept.
            if (!id.empty()) m_token = {id, readPermissions};
            done();
        });
    }

    std::optional<AccessToken> CurrentToken() const override { return m_token; }

    void GraphGet(const std::string& query, std::function<void(const GraphResult&)> done) override {
        // Starts as a failure, which stands unless a logged-in player asks about themselves.
        // "me?fields=name" gets an answer, but "me" without the question mark does not.
        GraphResult result{.error = "no Graph service is connected"};
        if (m_token && (query.starts_with("me?") || query.starts_with("/me?"))) {
            // The answer has the id and the name, whichever fields the query lists.
            const Json me{{"id", m_token->userId}, {"name", Settings::Text("facebookTestName")}};
            // Assigning a whole new result also clears the error, and an empty error is what marks
            // success.
            result = {.rawAnswer = me.dump(-1, ' ', false, Json::error_handler_t::replace)};
        }
        MainThread().Post([done, result] { done(result); });
    }

    void DownloadGraphPicture(const std::string& path, PictureCallback done) override {
        const std::string host = Settings::Text("graphHost");
        if (host.empty()) {
            MainThread().Post([done] { done(nullptr, "no Graph host is set"); });
        } else {
            // The path is joined to the host as it is, so it must bring its own leading slash.
            DownloadPicture("https://" + host + path, std::move(done));
        }
    }

    bool m_initialized = false;
    std::optional<AccessToken> m_token;
};

}  // namespace

std::unique_ptr<Facebook> Facebook::MakeDesktop() {
    return std::make_unique<DesktopFacebook>();
}

}  // namespace platform
