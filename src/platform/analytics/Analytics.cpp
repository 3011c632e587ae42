/*
 * Turns calls on four analytics services into records for the shared `EventSink`. Each service
 * function picks a kind, an event name and parameters, and `Record` adds the service's name and
 * passes them on; `AppsFlyer::Log` alone writes to the engine's log instead. No state is kept here
 * between calls, so no order of calls is enforced.
 */
#include "platform/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "platform/Sdk.h"

namespace platform {
namespace {

constexpr const char* GAME_ANALYTICS = "GameAnalytics";
constexpr const char* FIREBASE = "Firebase";
constexpr const char* APPSFLYER = "AppsFlyer";
constexpr const char* STANDARD_EVENTS = "StandardEvents";

// `params` is taken by value so that callers can move their list all the way into the event. The
// sink is asked for on each call and not held here.
void Record(const char* service, const char* kind, const std::string& name, EventParams params = {}) {
    Sdk<EventSink>().Record({service, kind, name, std::move(params)});
}

}  // namespace

void GameAnalytics::Initialize() {
    Record(GAME_ANALYTICS, "setup", "initialize");
}

void GameAnalytics::Design(const std::string& name, std::optional<int> value) {
    // A value of 0 is still recorded as "value" 0; only a missing one leaves the parameters empty.
    Record(GAME_ANALYTICS, "design", name, value ? EventParams{{"value", *value}} : EventParams{});
}

void GameAnalytics::Progression(ProgressionStatus status, const std::string& name, std::optional<int> score) {
    // Any status but `Start` is written as "Complete", so a new enumerator needs its own case
    // here. The score comes after the status: a completion with 250 gives "status" "Complete",
    // then "score" 250.
    EventParams params{{"status", status == ProgressionStatus::Start ? "Start" : "Complete"}};
    if (score) params.emplace_back("score", *score);
    Record(GAME_ANALYTICS, "progression", name, std::move(params));
}

void GameAnalytics::Ad(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) {
    // The action becomes the event's name, and everything else about the ad goes into the
    // parameters.
    Record(GAME_ANALYTICS, "ad", action == AdAction::Show ? "Show" : "RewardReceived",
           {{"type", type == AdType::Interstitial ? "Interstitial" : "RewardedVideo"},
            {"sdk", sdkName},
            {"placement", placement}});
}

void FirebaseAnalytics::SetCollectionEnabled(bool enabled) {
    // `EventValue` has no boolean alternative, so flags are written as 1 or 0.
    Record(FIREBASE, "setup", "collection", {{"enabled", enabled ? 1 : 0}});
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The property's own name becomes the parameter's key, while the event's name stays
    // "user_property".
    Record(FIREBASE, "setup", "user_property", {{name, value}});
}

void FirebaseAnalytics::SetSessionTimeout(int minutes) {
    Record(FIREBASE, "setup", "session_timeout", {{"minutes", minutes}});
}

void FirebaseAnalytics::LogEvent(const std::string& name, EventParams params) {
    Record(FIREBASE, "event", name, std::move(params));
}

// The listener is not kept, so none of its methods is called from here.
void AppsFlyer::Initialize(const std::string& /*developerKey*/, ConversionListener& /*listener*/) {
    Record(APPSFLYER, "setup", "initialize");
}

void AppsFlyer::Start() {
    Record(APPSFLYER, "setup", "start");
}

void AppsFlyer::SetUninstallToken(const std::string& /*token*/) {
    Record(APPSFLYER, "setup", "uninstall_token");
}

void AppsFlyer::SendEvent(const std::string& name, EventParams params) {
    Record(APPSFLYER, "event", name, std::move(params));
}

void AppsFlyer::Log(const std::string& callback, const std::string& text) {
    engine::Log::Info(callback + " " + text);
}

void StandardEvents::Custom(const std::string& name, EventParams params) {
    Record(STANDARD_EVENTS, "custom", name, std::move(params));
}

void StandardEvents::Ad(AdStep step, bool rewarded, int networkCode, const std::string& placement) {
    Record(STANDARD_EVENTS, "event", step == AdStep::Start ? "ad_start" : "ad_complete",
           {{"rewarded", rewarded ? 1 : 0}, {"network", networkCode}, {"placement", placement}});
}

void StandardEvents::Level(LevelStep step, int level) {
    // Indexed by the value of the enumerator, so the order must match `LevelStep`: `Fail` is 2 and
    // gives "level_fail". `at` throws for a value beyond the list.
    constexpr std::array NAMES{"level_start", "level_complete", "level_fail"};
    Record(STANDARD_EVENTS, "event", NAMES.at(static_cast<size_t>(step)), {{"level", level}});
}

void StandardEvents::Item(ItemFlow flow, EventParams details) {
    Record(STANDARD_EVENTS, "event", flow == ItemFlow::Acquired ? "item_acquired" : "item_spent", std::move(details));
}

}  // namespace platform
