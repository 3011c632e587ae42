/*
 * Copies remotely served values into the local store, from which GetConfig reads them. A fetch
 * goes through three steps: the service answers, the new values are activated, and
 * CopyActivatedValues stores each key of the default table. Both callbacks from the service post
 * their work to the main thread's queue, so the store and the flags are changed there. When a
 * fetch fails, the store is left alone and the values of an earlier fetch stay in force.
 */
#include "services/RemoteConfigManager.h"

#include <fmt/core.h>

#include "engine/core/ActionQueue.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "foundation/util/NumberText.h"
#include "platform/Device.h"
#include "platform/RemoteConfig.h"
#include "platform/Sdk.h"

using namespace engine;
using platform::RemoteConfig;
using platform::TaskResult;

namespace {

constexpr TimeSpan CACHE_EXPIRATION = TimeSpan::FromHours(6);

namespace REMOTE_DEFINES {

/// In the order in which a fetch copies them.
constexpr std::pair<std::string_view, std::string_view> DEFAULT_VALUE[] = {
    {RemoteConfigManager::LATEST_VERSION, ""},
    {RemoteConfigManager::FORCE_UPDATE, "false"},
    {RemoteConfigManager::FREE_INTER_CNT, "-1"},
    {RemoteConfigManager::FREE_INTER_TYPE, "2"},
    {RemoteConfigManager::FREE_INTER_TIME, "60"},
    {RemoteConfigManager::FREE_INTER_LEVEL, "0"},
    {RemoteConfigManager::APPSFLYER_TRACKING, R"({"data":[]})"},
};

}  // namespace REMOTE_DEFINES

RemoteConfig& Service() {
    return platform::Sdk<RemoteConfig>();
}

// The table also decides which keys exist: one that is missing from it throws here, and is not
// copied after a fetch.
std::string DefaultOf(const std::string& config) {
    for (const auto& [key, value] : REMOTE_DEFINES::DEFAULT_VALUE) {
        if (key == config) return std::string(value);
    }
    throw Error("there is no remote configuration key \"{}\"", config);
}

void LogRemote(const std::string& line) {
    Log::Info("TAVRO FIREBASE REMOTE " + line);
}

void LogEnding(const TaskResult& fetchTask) {
    if (fetchTask.state == TaskResult::State::Cancelled) LogRemote("Fetch canceled.");
    if (fetchTask.state == TaskResult::State::Faulted) LogRemote("Fetch encountered an error.");
    if (fetchTask.state == TaskResult::State::Completed) LogRemote("Fetch completed successfully!");
}

// A pending call is tested first because it has not failed yet, so its reason is not looked at.
void LogSetback(const RemoteConfig::FetchInfo& info) {
    using Info = RemoteConfig::FetchInfo;
    if (info.status == Info::Status::Pending) {
        LogRemote("Latest Fetch call still pending.");
    } else if (info.failureReason == Info::Reason::Throttled) {
        LogRemote("Fetch throttled until " + info.throttledEndTime.ToIso());
    } else if (info.failureReason == Info::Reason::Error) {
        LogRemote("Fetch failed for unknown reason");
    }
}

}  // namespace

void RemoteConfigManager::InitializeFirebase() {
    // GetConfig prefers the stored copy, so the service starts from the values of the last fetch
    // and falls back to the built-in ones only where nothing was stored.
    Service().SetDefaults({{FORCE_UPDATE, GetConfig(FORCE_UPDATE)}, {LATEST_VERSION, GetConfig(LATEST_VERSION)}});
    LogRemote("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
}

void RemoteConfigManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    // The queue is looked up now, on the calling side, and the task is copied into the posted
    // action because the reference may not outlive the callback.
    Service().Fetch(CACHE_EXPIRATION, [this, &mainThread = MainThread()](const TaskResult& task) {
        mainThread.Post([this, task] { FetchComplete(task); });
    });
}

void RemoteConfigManager::FetchComplete(const TaskResult& fetchTask) {
    LogEnding(fetchTask);
    const RemoteConfig::FetchInfo info = Service().LastFetch();
    // The service's own status decides, not the state of fetchTask, which is only logged.
    if (info.status != RemoteConfig::FetchInfo::Status::Success) {
        LogSetback(info);
        // The stored values may already call for an update, so the check runs without new ones
        // too.
        ValidateForceUpdate();
        return;
    }
    // Until the activation has ended, the service still answers with the old values.
    Service().Activate([this, &mainThread = MainThread()] { mainThread.Post([this] { CopyActivatedValues(); }); });
}

void RemoteConfigManager::CopyActivatedValues() {
    LogRemote(fmt::format("data loaded and ready (last fetch time {}).", Service().LastFetch().fetchTime.ToIso()));
    isFirebaseFetched = true;
    for (const auto& entry : REMOTE_DEFINES::DEFAULT_VALUE) {
        const std::string key(entry.first);
        // A type of "string" makes GetDataByKey return the text alternative; with "long", "double"
        // or "bool" this std::get would throw.
        SetConfigToLocal(key, std::get<std::string>(GetDataByKey(key, "string")), REMOTE_CONFIG_TYPE::FIREBASE);
    }
    // Called after all keys are in the store, so the callback can read the new values through
    // GetConfig, and before the save, so what it stores is saved along with them.
    if (loadRemoteConfigDoneCallback) loadRemoteConfigDoneCallback();
    SaveConfigToLocal();
    ValidateForceUpdate();
}

// The default is looked up only when the service has no value, so an unknown key throws only then.
// Text that is no number gives 0, and only the exact text "true" gives true: "1" and "True" are
// false.
RemoteConfigManager::Value RemoteConfigManager::GetDataByKey(const std::string& key, std::string_view type) const {
    const std::optional<std::string> served = Service().Value(key);
    const std::string text = served ? *served : DefaultOf(key);
    if (type == "long") return ParseLong(text).value_or(0);
    if (type == "double") return double{ParseFloat(text).value_or(0)};
    if (type == "bool") return text == "true";
    return text;
}

void RemoteConfigManager::SetConfigToLocal(const std::string& config, const std::string& value,
                                           REMOTE_CONFIG_TYPE /*type*/) {
    Log::Info(fmt::format("TAVRO - REMOTE SetConfigToLocal {} = {}", config, value));
    Store::SetString(config, value);
}

void RemoteConfigManager::SaveConfigToLocal() {
    Log::Info("TAVRO REMOTE SaveConfigToLocal");
    Store::Save();
}

std::string RemoteConfigManager::GetConfig(const std::string& config, REMOTE_CONFIG_TYPE /*type*/) const {
    // The default is an argument and is worked out first, so a key without one throws even when
    // the store holds a value for it.
    std::string value = Store::GetString(config, DefaultOf(config));
    Log::Info(
        fmt::format("TAVRO REMOTE GetConfig from {} {}|{}", Store::Has(config) ? "Local" : "Default", config, value));
    return value;
}

void RemoteConfigManager::ValidateForceUpdate() const {
    const std::string version = platform::Device::Version();
    const std::string forceUpdate = GetConfig(FORCE_UPDATE);
    const std::string latest = GetConfig(LATEST_VERSION);
    Log::Info(fmt::format("TAVRO - FIREBASE REMOTE ValidateForceUpdate {}|{}|{}", version, forceUpdate, latest));
    // The versions are compared as texts for equality, not by order: with "1.2.0" as the latest, a
    // build "1.3.0" is reported as well. An empty latest version, the default, switches the check
    // off.
    if (forceUpdate == "true" && !latest.empty() && latest != version) Log::Info("TAVRO - ValidateForceUpdate FAILED");
}
