#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "foundation/core/Singleton.h"
#include "platform/Vibrator.h"

/// Gives haptic feedback, at most once in `HAPTIC_DELAY` for each kind. Its switch is not saved.
class HapticManager : public Singleton_Template<HapticManager> {
public:
    static constexpr auto HAPTIC_DELAY = engine::TimeSpan::FromSeconds(0.05);

    /// One that comes too soon is dropped. There is never a plain vibration in its place, whatever `fallback` says.
    void DoHaptic(HapticTypes hapticTypes, bool fallback = false);
    void DoVibrate() const;
    bool IsHapticAvailable() const { return isHapticAvailable; }
    void SwitchHaptic() { isHapticAvailable = !isHapticAvailable; }

private:
    std::array<engine::DateTime, static_cast<size_t>(HapticTypes::Warning) + 1> lastTimeHaptic{};
    bool isHapticAvailable = true;
};
