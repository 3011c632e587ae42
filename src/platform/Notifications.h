#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace platform {

struct Notification {
    int id = 0;
    std::int64_t delayMs = 0;
    /// 0 shows it once.
    std::int64_t repeatMs = 0;
    std::string title{};
    std::string text{};
    std::string channel{};
    engine::Color accent{};
    bool sound = false;
    bool vibration = false;
    bool lights = false;
};

/// What the device shows while the game is not running. The desktop shows nothing, and keeps the pending ones in
/// notifications.json in the data folder.
class Notifications {
public:
    static std::unique_ptr<Notifications> MakeDesktop();
    virtual ~Notifications() = default;

    /// Replaces a pending one of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Takes away those that the device is showing.
    virtual void ClearShown() = 0;
};

}  // namespace platform
