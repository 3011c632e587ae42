/*
 * Starts the Firebase services once their dependencies are resolved, then sends the game's
 * analytics events and handles messaging. The dependency check answers through the main thread's
 * queue, which stores the status and starts the routine that sets up tracking, remote
 * configuration and messaging. Every event method ends in Send, which drops the event while
 * IsAvailable is false; nothing is kept for later. The overloads of sendTrackingFirebase normalise
 * the event name, while the methods for particular events pass fixed names.
 */
#include "services/analytics/FirebaseManager.h"

#include <fmt/core.h>

#include "engine/core/ActionQueue.h"
#include "engine/core/Log.h"
#include "foundation/util/EnumName.h"
#include "platform/Device.h"
#include "platform/Sdk.h"
#include "services/RemoteConfigManager.h"
#include "services/analytics/AttributionTrackers.h"
#include "services/analytics/EventNames.h"
#include "services/analytics/TrackingManager.h"

using namespace engine;
using namespace platform;

void FirebaseManager::InitializeFirebase() {
    Log::Info("TAVRO - InitializeFirebase");
    Sdk<Firebase>().CheckDependencies([this, &mainThread = MainThread()](Firebase::DependencyStatus status) {
        mainThread.Post([this, status] {
            // Stored before the routine starts, since the routine reports this status when
            // Firebase is not available.
            firebase_dependencyStatus = status;
            StartRoutine(InitFirebaseServices());
        });
    });
}

Routine FirebaseManager::InitFirebaseServices() {
    // The set-up waits until the frame has ended, so it does not run inside the queued action that
    // started it.
    co_await EndOfFrame{};
    if (!IsAvailable()) {
        Log::Problem(
            fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(firebase_dependencyStatus)));
        // Ends before hasInitFireBase is set, and neither the remote configuration nor messaging
        // is started.
        co_return;
    }
    Log::Info("TAVRO - FIREBASE INIT");
    hasInitFireBase = true;
    TrackingManager::Instance()->InitializeFirebase();
    // The defaults must be handed over before the fetch, so these two calls keep their order.
    RemoteConfigManager::Instance()->InitializeFirebase();
    RemoteConfigManager::Instance()->FetchDataAsync();
    InitializeMessaging();
}

void FirebaseManager::InitializeMessaging() {
    auto& firebase = Sdk<Firebase>();
    // The handlers are added before the subscription and the permission request, so that a token
    // or message which these bring about is not missed.
    firebase.onMessage.Add(this, &FirebaseManager::OnMessageReceived);
    firebase.onToken.Add(this, &FirebaseManager::OnTokenReceived);
    firebase.Subscribe(topic, [](const TaskResult& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    Log::Info("Firebase Messaging Initialized");
    firebase.RequestPermission([](const TaskResult& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
}

// Logs how a task ended and returns true only when it completed. Any state other than the three
// tested logs nothing and returns false.
bool FirebaseManager::LogTaskCompletion(const TaskResult& task, const std::string& operation) {
    if (task.state == TaskResult::State::Cancelled) {
        Log::Info(operation + " canceled.");
    } else if (task.state == TaskResult::State::Faulted) {
        Log::Info(operation + " encounted an error.");
        for (const TaskResult::Error& error : task.errors) {
            // An error without a code is logged as its bare text, to avoid an empty "Error.:" in
            // front of it.
            Log::Info(error.code.empty() ? error.text : fmt::format("Error.{}: {}", error.code, error.text));
        }
    } else if (task.state == TaskResult::State::Completed) {
        Log::Info(operation + " completed");
    }
    return task.state == TaskResult::State::Completed;
}

void FirebaseManager::OnMessageReceived(const Firebase::Message& message) {
    Log::Info("Received a new message");
    // A message may carry data alone, so the notification is tested before its fields are read.
    if (message.notification) {
        Log::Info("title: " + message.notification->title);
        Log::Info("body: " + message.notification->body);
    }
    if (!message.from.empty()) Log::Info("from: " + message.from);
    if (!message.link.empty()) Log::Info("link: " + message.link);
    if (!message.data.empty()) Log::Info("data:");
    for (const auto& [key, value] : message.data) Log::Info(fmt::format("  {}: {}", key, value));
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    // The token itself is a secret.
    Log::Info("Received Registration Token: ");
    // Both trackers get the token each time one arrives, so a renewed token replaces the one they
    // had been given.
    AppsFlyerTracking::Instance()->UninstallListener(token);
    AdjustTracking::Instance()->UninstallListener(token);
}

// Takes the name as it is, so callers normalise it first or pass one already in lower case with
// "_".
void FirebaseManager::Send(const std::string& name, EventParams parameters) const {
    if (IsAvailable()) FirebaseAnalytics::LogEvent(name, std::move(parameters));
}

void FirebaseManager::sendTrackingFirebase(const std::string& sTrackingName) {
    Send(NormalisedName(sTrackingName), {});
}

void FirebaseManager::sendTrackingFirebase(const std::string& sTrackingName, int iTrackingValue) {
    // Sent as a number, whereas the overload for texts sends the same "value" parameter as a text.
    Send(NormalisedName(sTrackingName), {{"value", iTrackingValue}});
}

void FirebaseManager::sendTrackingFirebase(const std::string& sTrackingName, const std::string& iTrackingValue) {
    Send(NormalisedName(sTrackingName), {{"value", iTrackingValue}});
}

void FirebaseManager::sendTrackingFirebase(const std::string& sTrackingName, const EventParams& parameters) {
    std::list<Parameter> texts;
    // Parameter names are normalised like the event name and the values become texts: {"Hero
    // Level", 3} is sent as "hero_level" with "3".
    for (const auto& [name, value] : parameters) texts.emplace_back(NormalisedName(name), ToText(value));
    // The list type selects the overload below, which adds the session id. Passing EventParams
    // here would call this same method again without end.
    sendTrackingFirebase(sTrackingName, texts);
}

void FirebaseManager::sendTrackingFirebase(const std::string& sTrackingName, const std::list<Parameter>& parameters) {
    EventParams all(parameters.begin(), parameters.end());
    // Added after the caller's own parameters, whose names and kinds of value are left alone. Of
    // the overloads, only this one and the one that forwards to it add the id.
    all.emplace_back("session_id", Device::UniqueId());
    Send(NormalisedName(sTrackingName), std::move(all));
}

void FirebaseManager::sendTrackingFirebase(const std::string& sTrackingName, std::span<const Parameter> parameters) {
    // Sends exactly the given parameters, with no session id and no change to their names.
    Send(NormalisedName(sTrackingName), EventParams(parameters.begin(), parameters.end()));
}

void FirebaseManager::sendTrackingFirebaseInter(const std::string& adSdk, const std::string& placement) {
    Send("ad_shown_interstitial", {{"ad_sdk", adSdk}, {"placement", placement}});
}

void FirebaseManager::sendTrackingFirebaseRewardedShown(const std::string& adSdk, const std::string& placement,
                                                        const std::string& adItem) {
    Send("rewarded_shown", {{"ad_sdk", adSdk}, {"placement", placement}, {"ad_item", adItem}});
}

void FirebaseManager::sendTrackingFirebaseRewarded(const std::string& adSdk, const std::string& placement,
                                                   const std::string& adItem) {
    // Takes the same parameters as the event for a shown ad, so the two can be compared by
    // placement and item.
    Send("rewarded_reward", {{"ad_sdk", adSdk}, {"placement", placement}, {"ad_item", adItem}});
}

void FirebaseManager::sendTrackingAdImpression(const std::string& sdkName, const std::string& medium,
                                               const std::string& source, const std::string& contentType,
                                               const std::string& content, const std::string& currency,
                                               const std::string& value) {
    // The prefix is not normalised, so sdkName has to be spelled as the event should read: "abc"
    // gives "abc_ad_impression". The value is sent as a text.
    Send(sdkName + "_ad_impression", {{"medium", medium},
                                      {"source", source},
                                      {"content_type", contentType},
                                      {"content", content},
                                      {"currency", currency},
                                      {"value", value}});
}

void FirebaseManager::sendTrackingFirebaseLevelStart(const std::string& character, int level) {
    Send("level_start", {{"character", character}, {"level", level}});
}

void FirebaseManager::sendTrackingFirebaseLevelComplete(const std::string& character, int level) {
    // Completing a level is reported as "level_up", and failing one as "level_end" just below.
    Send("level_up", {{"character", character}, {"level", level}});
}

void FirebaseManager::sendTrackingFirebaseLevelFail(const std::string& character, int level) {
    Send("level_end", {{"character", character}, {"level", level}});
}

void FirebaseManager::sendTrackingFirebaseCurrencyEarn(const std::string& virtualCurrencyName, float value) {
    // Widened explicitly so that the parameter holds a double. The float's rounding stays visible:
    // 0.1f is sent as about 0.1000000015.
    Send("earn_virtual_currency", {{"value", double{value}}, {"virtual_currency_name", virtualCurrencyName}});
}

void FirebaseManager::sendTrackingFirebaseCurrencySpent(const std::string& virtualCurrencyName, float value) {
    Send("spend_virtual_currency", {{"value", double{value}}, {"virtual_currency_name", virtualCurrencyName}});
}

void FirebaseManager::sendTrackingFisebaseValue(const std::string& character, const EventValue& value) {
    // Shares its event name with a failed level. The two differ in their second parameter: a
    // "value" text here, a numeric "level" there.
    Send("level_end", {{"character", character}, {"value", ToText(value)}});
}
