#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

/// How a step that ran in the background ended.
struct TaskResult {
    enum class State { Running, Completed, Cancelled, Faulted };
    struct Error {
        std::string text;
        /// The name of the messaging error code; empty for an error from elsewhere.
        std::string code{};
    };

    State state = State::Completed;
    std::vector<Error> errors{};
};

using TaskCallback = std::function<void(const TaskResult&)>;

/// Firebase's start-up and its cloud messaging. On the desktop it is available, every request completes, and no token
/// or message ever comes.
class Firebase {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdateRequired,
        UnavailableUpdating,
        UnavailableOther,
    };

    struct Message {
        struct Notification {
            std::string title;
            std::string body;
        };

        std::optional<Notification> notification{};
        std::string from{};
        std::string link{};
        std::map<std::string, std::string> data{};
    };

    engine::Event<const Message&> onMessage;
    engine::Event<const std::string&> onToken;

    static std::unique_ptr<Firebase> MakeDesktop();
    virtual ~Firebase() = default;

    /// May answer on another thread; everything else here comes on the main one.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void Subscribe(const std::string& topic, TaskCallback done) = 0;
    virtual void RequestPermission(TaskCallback done) = 0;
};

}  // namespace platform
