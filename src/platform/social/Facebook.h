#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/SharedPicture.h"
#include "platform/analytics/EventSink.h"

namespace platform {

/// Facebook's login, app events and Graph. All answers come on the main thread. On the desktop a login is cancelled,
/// unless the settings "facebookTestId" and "facebookTestName" give someone to log in as.
class Facebook {
public:
    struct AccessToken {
        std::string userId;
        std::vector<std::string> permissions;
    };
    struct GraphResult {
        /// Empty on success.
        std::string error{};
        std::string rawAnswer{};
        SharedPicture picture{};
    };

    static std::unique_ptr<Facebook> MakeDesktop();
    virtual ~Facebook() = default;

    /// `done` also runs when it failed, and every caller's runs. `onHide`, which may be empty, hears when Facebook's
    /// own screens cover the game and when they are gone.
    virtual void Init(engine::Action done, std::function<void(bool isGameShown)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum, EventParams params) = 0;

    /// When `done` runs, `CurrentToken` tells how it went.
    virtual void LogIn(std::vector<std::string> readPermissions, engine::Action done) = 0;
    /// None unless the player is logged in.
    virtual std::optional<AccessToken> CurrentToken() const = 0;
    bool IsLoggedIn() const { return CurrentToken().has_value(); }

    virtual void GraphGet(const std::string& query, std::function<void(const GraphResult&)> done) = 0;
    /// Over HTTPS from the setting "graphHost"; without a host it fails, and nothing is sent.
    virtual void DownloadGraphPicture(const std::string& path, PictureCallback done) = 0;
};

}  // namespace platform
