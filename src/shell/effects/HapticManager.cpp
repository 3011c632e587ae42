/*
 * Forwards haptic requests to the platform's vibrator, holding back repeats by a time stamp for
 * each kind.
 */
#include "shell/effects/HapticManager.h"

#include "platform/Sdk.h"

void HapticManager::DoHaptic(HapticTypes hapticTypes, bool /*fallback*/) {
    const auto now = engine::DateTime::UtcNow();
    engine::DateTime& last = lastTimeHaptic.at(static_cast<size_t>(hapticTypes));
    if (!isHapticAvailable || last + HAPTIC_DELAY > now) return;
    // Only a haptic that is sent moves the stamp. Of requests at 0, 0.03 and 0.06 seconds, the
    // first and third go out.
    last = now;
    platform::Sdk<platform::Vibrator>().Haptic(hapticTypes);
}

void HapticManager::DoVibrate() const {
    if (isHapticAvailable) platform::Sdk<platform::Vibrator>().Vibrate();
}
