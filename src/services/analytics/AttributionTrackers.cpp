/*
 * Passes the game's events to the AppsFlyer SDK and logs what the SDK reports back about the
 * install. InitSDK registers this object as the listener, and the four callbacks then only write
 * to the SDK's log. Event names and parameter names go out as the caller spelled them.
 */
#include "services/analytics/AttributionTrackers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "services/JsonText.h"

using namespace platform;

namespace {

/// The SDK hands its data over as the JSON text of a dictionary, which may be malformed.
void LogData(const std::string& callback, const std::string& data) {
    AppsFlyer::Log(callback, data);
    // Read into its fields, which nothing uses yet.
    [[maybe_unused]] const engine::Json fields = ParseForeignJson(data);
}

}  // namespace

void AppsFlyerTracking::InitSDK() {
    // Registered before Start, so that an answer to the start finds its listener. The SDK is given
    // this object itself, which must therefore stay alive.
    AppsFlyer::Initialize(engine::Settings::Text("AF_KEY"), *this);
    AppsFlyer::Start();
}

void AppsFlyerTracking::UninstallListener(const std::string& token) {
    AppsFlyer::SetUninstallToken(token);
}

void AppsFlyerTracking::trackAdView(const std::string& type) {
    AppsFlyer::SendEvent("af_ad_view", {{"af_adrev_ad_type", type}});
}

void AppsFlyerTracking::sendTracking(const std::string& trackingName, const EventParams& parameters) {
    engine::Log::Info("TAVRO - AF sendtracking " + trackingName);
    EventParams texts;
    // Values of every kind are turned into texts, while the parameters keep their order.
    for (const auto& [name, value] : parameters) texts.emplace_back(name, ToText(value));
    AppsFlyer::SendEvent(trackingName, std::move(texts));
}

void AppsFlyerTracking::onConversionDataSuccess(const std::string& conversionData) {
    LogData("onConversionDataSuccess", conversionData);
}

void AppsFlyerTracking::onConversionDataFail(const std::string& error) {
    AppsFlyer::Log("onConversionDataFail", error);
}

void AppsFlyerTracking::onAppOpenAttribution(const std::string& attributionData) {
    LogData("onAppOpenAttribution", attributionData);
}

void AppsFlyerTracking::onAppOpenAttributionFailure(const std::string& error) {
    AppsFlyer::Log("onAppOpenAttributionFailure", error);
}
