/*
 * Stands in for the platform's player accounts on the desktop, where nobody is ever signed in.
 * Requests that take a callback still get an answer, a refusal or an empty result, through the
 * main thread's queue, so callers waiting for one can go on; the remaining calls do nothing or
 * return blanks.
 */
#include "platform/social/GamesService.h"

#include "engine/core/ActionQueue.h"

namespace platform {
namespace {

using engine::MainThread;

class DesktopGamesService final : public GamesService {
    void Activate(bool /*debugLog*/) override {}
    void Authenticate(ResultCallback done) override { Refuse(done); }
    bool IsAuthenticated() const override { return false; }
    Profile LocalUser() const override { return {}; }

    void ReportScore(const std::string& /*boardId*/, std::int64_t /*score*/, ResultCallback done) override {
        Refuse(done);
    }
    void LoadScores(const std::string& boardId, std::optional<int> /*rows*/, PageCallback done) override {
        // Only the board's id is filled in. `isValid` keeps its default of false, which marks the
        // page as no real result.
        MainThread().Post([boardId, done] { done({boardId}); });
    }
    void LoadUsers(const std::vector<std::string>& /*ids*/,
                   std::function<void(const std::vector<Profile>&)> done) override {
        MainThread().Post([done] { done({}); });
    }

    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}

    // Copies the callback into the posted action, since the caller's reference may be gone by the
    // time it runs.
    static void Refuse(const ResultCallback& done) {
        MainThread().Post([done] { done(false); });
    }
};

}  // namespace

std::unique_ptr<GamesService> GamesService::MakeDesktop() {
    return std::make_unique<DesktopGamesService>();
}

}  // namespace platform
