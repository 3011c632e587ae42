#pragma once

#include <functional>
#include <string>

/// What the game knows of the machine that it runs on, and of its own installation there.
namespace platform::Device {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// A text that stays the same on this machine and differs on others; empty when the system has none. It is a hash, so
/// the system's own identifier never leaves the game.
std::string UniqueId();
/// A new random identifier: hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuid();

std::string ApplicationId();
std::string ProductName();
std::string Version();
/// In a development build the ad networks are simulated: every ad is ready, and ends inside the call that shows it.
bool IsDevelopmentBuild();

/// The local network, unless the setting "offline" is on. The system is never asked: half the game's rewards need a
/// "yes" here, and the desktop's ads need no network.
Reachability InternetReachability();
inline bool IsInternetReachable() {
    return InternetReachability() != Reachability::NotReachable;
}
/// Fetches the page of the setting "probeUrl" and tells, in a later frame, whether that worked. Without an address it
/// fails, and nothing is sent.
void ProbeInternet(std::function<void(bool)> done);

}  // namespace platform::Device
