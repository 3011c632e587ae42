#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "platform/Firebase.h"

namespace platform {

/// Values that can be changed from outside without a new build. The desktop fetches them from the JSON file that the
/// setting "remoteConfigFile" names.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    struct FetchInfo {
        enum class Status { Success, Failure, Pending };
        enum class Reason { Invalid, Throttled, Error };

        Status status = Status::Pending;
        Reason failureReason = Reason::Invalid;
        engine::DateTime fetchTime{};
        engine::DateTime throttledEndTime{};
    };

    static std::unique_ptr<RemoteConfig> MakeDesktop();
    virtual ~RemoteConfig() = default;

    /// What answers for a key that no activated fetch holds. Replaces the defaults given before.
    virtual void SetDefaults(Values defaults) = 0;
    /// These two may answer on another thread.
    virtual void Fetch(engine::TimeSpan cacheExpiration, TaskCallback done) = 0;
    virtual void Activate(engine::Action done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// The activated value, else the default; none when neither holds the key.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

}  // namespace platform
