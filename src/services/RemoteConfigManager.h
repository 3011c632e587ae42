#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/core/Singleton.h"
#include "platform/Firebase.h"

/// Where a value comes from. There is one source, whose values are stored under their own keys.
enum class REMOTE_CONFIG_TYPE { FIREBASE };

/// Values that can be changed from outside without a new build. A successful fetch copies them into the store, so that
/// they stay in force until the next one.
class RemoteConfigManager : public Singleton_Template<RemoteConfigManager> {
public:
    static constexpr const char* FORCE_UPDATE = "force_update";
    static constexpr const char* LATEST_VERSION = "latest_version";
    static constexpr const char* FREE_INTER_CNT = "free_inter_cnt";
    static constexpr const char* FREE_INTER_TYPE = "free_inter_type";
    static constexpr const char* FREE_INTER_TIME = "free_inter_time";
    static constexpr const char* FREE_INTER_LEVEL = "free_inter_level";
    static constexpr const char* APPSFLYER_TRACKING = "af_tracking";
    // These have no default, and are never fetched.
    static constexpr const char* PACKAGE_NAME = "package_name";
    static constexpr const char* GAME_CONFIG = "game_config";
    static constexpr const char* GAME_IS_ENABLE_TASK = "game_is_enable_task";

    using Value = std::variant<std::string, std::int64_t, double, bool>;

    /// Runs when a fetch has been copied; may be empty.
    engine::Action loadRemoteConfigDoneCallback;
    /// The defaults have been handed over.
    bool isFirebaseInitialized = false;
    bool isFirebaseFetched = false;

    /// These two are for the Firebase start-up, which calls them once, in this order.
    void InitializeFirebase();
    void FetchDataAsync();

    /// The stored copy, or else the built-in default. Throws for a key that has no default.
    std::string GetConfig(const std::string& config, REMOTE_CONFIG_TYPE type = REMOTE_CONFIG_TYPE::FIREBASE) const;
    /// The service's present value as a "long", a "double" or a "bool"; any other `type` gives the text.
    Value GetDataByKey(const std::string& key, std::string_view type) const;

private:
    void FetchComplete(const platform::TaskResult& fetchTask);
    void CopyActivatedValues();
    void SetConfigToLocal(const std::string& config, const std::string& value, REMOTE_CONFIG_TYPE type);
    void SaveConfigToLocal();
    /// Only logs whether this version is out of date.
    void ValidateForceUpdate() const;
};
