#pragma once

#include <memory>

enum class HapticTypes { Failure, HeavyImpact, MediumImpact, LightImpact, Selection, Success, Warning };

namespace platform {

/// The device's vibration motor. A desktop has none, and its form does nothing.
class Vibrator {
public:
    static std::unique_ptr<Vibrator> MakeDesktop() { return std::make_unique<Vibrator>(); }
    virtual ~Vibrator() = default;

    virtual void Haptic(HapticTypes /*kind*/) {}
    virtual void Vibrate() {}
};

}  // namespace platform
