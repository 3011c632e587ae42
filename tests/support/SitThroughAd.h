#pragma once

#include "playtest/Driver.h"

/// Waits for the ad card and for its countdown, and presses the button that closes it.
inline void SitThroughAd(Driver& driver) {
    constexpr float PAST_THE_COUNTDOWN = 3.2F;
    driver.Until("AdCard");
    driver.Wait(PAST_THE_COUNTDOWN);
    driver.Click("AdCard/Frame/btnClose");
}
