/*
 * Starts the Facebook SDK, logs the player in, sends app events and fetches pictures. Init leads
 * to InitCallback, which activates the app and, for a player who is logged in already, takes the
 * same last step as a fresh login. Events go through SendWhenStarted, which sends them at once or
 * queues them until the SDK is ready; FixedUpdate then empties the queue. Requests answer through
 * callbacks, so their results come after the call has returned.
 */
#include "services/FBManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ActionQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "platform/Sdk.h"
#include "platform/social/Facebook.h"

using namespace engine;
using platform::Facebook;
using platform::SharedPicture;

namespace {

Facebook& Service() {
    return platform::Sdk<Facebook>();
}

/// Ids come from the leaderboard server and go into an address, so nothing but a number may pass.
bool IsWholeNumber(std::string_view id) {
    // One leading minus is allowed: "-12" passes, while "-", "+5", "1/2" and an empty id fail.
    if (id.starts_with('-')) id.remove_prefix(1);
    return !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string getPictureQuery(const std::string& pID) {
    return pID + "/picture?g&width=120&height=120&redirect=false";
}

void GetMyFBInfoCallback(const Facebook::GraphResult& /*result*/) {
    Log::Info("GetMyFBInfoCallback");
}

void GetFriendsCallback(const Facebook::GraphResult& result) {
    Log::Info("GetFriendsCallback");
    if (result.error.empty()) {
        Log::Info(result.rawAnswer);
    } else {
        Log::Problem(result.error);
    }
}

}  // namespace

void FBManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("fbButton", &FBManager::fbButton);
}

void FBManager::OnCreate() {
    if (fbButton) fbButton->onClick.Add(this, &FBManager::Login);
}

void FBManager::Init() {
    // When the SDK is running already, InitCallback is not used, so neither the login callback nor
    // the start event comes from this call.
    if (Service().IsInitialized()) {
        Service().ActivateApp();
    } else {
        // Game time stands still while the game is hidden. On return the scale becomes 1, whatever
        // it was before.
        Service().Init([this] { InitCallback(); }, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
    }
}

void FBManager::InitCallback() {
    if (!Service().IsInitialized()) {
        Log::Info("Failed to Initialize the Facebook SDK");
        // Events queued so far stay in the queue, as FixedUpdate waits for the same condition.
        return;
    }
    Service().ActivateApp();
    if (IsLogin()) {
        Log::Info("FB Logged in when init");
        OnLoggedIn();
    }
    LogAppEvent("Start Game");
}

void FBManager::OnAppQuit() {
    // Without this test the event would only be queued, with no tick to be relied on for sending
    // it.
    if (Service().IsInitialized()) LogAppEvent("End Game");
}

void FBManager::Login() {
    Service().LogIn({"public_profile", "email"}, [this] { AuthCallback(); });
}

void FBManager::AuthCallback() {
    const std::optional<Facebook::AccessToken> token = Service().CurrentToken();
    // The token alone decides: a login that ended without one for another reason is also logged as
    // cancelled.
    if (!token) {
        Log::Info("User cancelled login");
        return;
    }
    Log::Info(token->userId);
    for (const std::string& permission : token->permissions) Log::Info(permission);
    getMyFBInfo();
    OnLoggedIn();
}

// Shared by a fresh login and by a start with the player logged in. The callback runs before the
// button is hidden.
void FBManager::OnLoggedIn() {
    if (LoginSuccessCallback) LoginSuccessCallback();
    if (fbButton) fbButton->Owner().SetActive(false);
}

void FBManager::getMyFBInfo() {
    Service().GraphGet("/me?fields=id,name,picture.width(128).height(128)", GetMyFBInfoCallback);
}

bool FBManager::IsLogin() const {
    return Service().IsLoggedIn();
}

// False without a token. Login does not ask for this permission, so a login made here does not by
// itself request it.
bool FBManager::HavePublishActions() const {
    const std::optional<Facebook::AccessToken> token = Service().CurrentToken();
    return token && std::ranges::count(token->permissions, "publish_actions") > 0;
}

void FBManager::LogAppEvent(const std::string& eventName, const platform::EventParams& parameters) {
    // The name and the parameters are captured by copy, because the action may run in a later
    // tick, when the caller's references are gone.
    SendWhenStarted([=] { Service().LogAppEvent(eventName, std::nullopt, parameters); });
}

void FBManager::LogAppEvent(const std::string& eventName, int value) {
    SendWhenStarted([=] { Service().LogAppEvent(eventName, value, {}); });
}

// Once the SDK has started, a new event goes out at once, even ahead of older ones that are still
// queued.
void FBManager::SendWhenStarted(Action trackingEvent) {
    if (Service().IsInitialized()) {
        trackingEvent();
    } else {
        AddScheduledTracking(std::move(trackingEvent));
    }
}

void FBManager::FixedUpdate() {
    if (scheduledTracking.empty() || !Service().IsInitialized()) return;
    // Moved into a local first, since pop_front destroys the entry. One event a tick spreads a
    // long queue over several ticks.
    const Action trackingEvent = std::move(scheduledTracking.front());
    scheduledTracking.pop_front();
    trackingEvent();
}

void FBManager::GetFBProfiePicWithID(const std::string& facebookId, PictureCallback callback, Action onFailure) {
    if (!IsWholeNumber(facebookId)) {
        // Posted and not called directly, so that a caller is not called back before this method
        // has returned, just as with a real request.
        if (onFailure) MainThread().Post(std::move(onFailure));
        return;
    }
    Service().DownloadGraphPicture("/v3.1/" + facebookId + "/picture?width=200&height=200",
                                   [=](const SharedPicture& picture, const std::string& /*error*/) {
                                       // The picture alone decides, and the error text is dropped.
                                       // `callback` is called without a test, so it must not be
                                       // empty.
                                       if (picture) {
                                           callback(picture);
                                       } else if (onFailure) {
                                           onFailure();
                                       }
                                   });
}

void FBManager::LoadImgFromURL(const std::string& imgURL, PictureCallback callback) {
    // On failure the callback does not run, so a caller must not wait for it.
    platform::DownloadPicture(imgURL, [=](const SharedPicture& picture, const std::string& error) {
        if (picture) {
            callback(picture);
        } else {
            Log::Problem(imgURL + "|" + error);
        }
    });
}

void FBManager::LoadFriendImgFromID(const std::string& userID, PictureCallback callback) {
    const std::string query = getPictureQuery(userID);
    Log::Info("TAVRO - LoadFriendImgFromID " + query);
    Service().GraphGet(query, [=](const Facebook::GraphResult& result) {
        // An error is looked at first, then a missing picture; `callback` runs only when neither
        // applies.
        if (!result.error.empty()) {
            Log::Problem(result.error + ": for friend " + userID);
        } else if (!result.picture) {
            Log::Info("LoadFriendImg: No Texture returned");
        } else {
            callback(result.picture);
        }
    });
}

void FBManager::getFriendList() {
    Service().GraphGet("me/friends", GetFriendsCallback);
}

std::optional<std::string> FBManager::DeserializePictureURL(const Json& userObject) {
    const Json::json_pointer url("/picture/data/url");
    // The whole path is tested before the lookup, because indexing a const object does not create
    // what is missing. The type test keeps `get` from throwing: {"picture":{"data":{"url":5}}}
    // gives no address.
    if (!userObject.contains(url) || !userObject[url].is_string()) return std::nullopt;
    return userObject[url].get<std::string>();
}
