#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "foundation/core/Singleton.h"
#include "platform/SharedPicture.h"
#include "platform/analytics/EventSink.h"

namespace engine {
class Button;
}

/// The game's side of Facebook: start-up, login, profile pictures, and app events, which wait until it has started.
class FBManager : public Singleton_Template<FBManager> {
public:
    using PictureCallback = std::function<void(platform::SharedPicture)>;

    /// Runs after a login, and at start-up when the player is logged in already; may be empty.
    engine::Action LoginSuccessCallback;
    // Never called: the game loads no profile and no scores from Facebook.
    engine::Action LoadProfileSuccessCallback;
    engine::Action GetLeaderboardCallback;
    engine::Action GetMyScoreCallback;

    static void Describe(engine::TypeInfo& type);

    void Init();
    void Login();
    bool IsLogin() const;
    bool HavePublishActions() const;

    void LogAppEvent(const std::string& eventName, const platform::EventParams& parameters = {});
    void LogAppEvent(const std::string& eventName, int value);
    /// Once Facebook has started, one of these runs in each tick, in their order.
    void AddScheduledTracking(engine::Action trackingEvent) { scheduledTracking.push_back(std::move(trackingEvent)); }

    /// One of the two callbacks runs, in a later frame; `onFailure` may be empty. An id that is not a whole number
    /// fails without a request.
    void GetFBProfiePicWithID(const std::string& facebookId, PictureCallback callback, engine::Action onFailure = {});
    /// These two only log a failure.
    void LoadImgFromURL(const std::string& imgURL, PictureCallback callback);
    void LoadFriendImgFromID(const std::string& userID, PictureCallback callback);
    /// Only logs the answer.
    void getFriendList();
    /// These two send nothing: the game keeps no scores and shares no pictures there.
    void GetMyScore() {}
    void ShareTexture(const platform::SharedPicture& /*texture*/) {}
    /// The address of the picture in the Graph's answer about a user.
    static std::optional<std::string> DeserializePictureURL(const engine::Json& userObject);

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void OnAppQuit() override;

    void InitCallback();
    void AuthCallback();
    void OnLoggedIn();
    void getMyFBInfo();
    /// Runs it now when Facebook has started, else schedules it.
    void SendWhenStarted(engine::Action trackingEvent);

    /// May be null. It is switched off once the player is logged in.
    engine::Weak<engine::Button> fbButton;
    std::deque<engine::Action> scheduledTracking;
};
