/*
 * Answers from the settings, a system file and the random device, and keeps no state of its own,
 * so a changed setting shows at the next call.
 */
#include "platform/Device.h"

#include <fmt/core.h>

#include <random>

#include "engine/core/ActionQueue.h"
#include "engine/core/Encoding.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/net/Http.h"

namespace platform::Device {

using namespace engine;

constexpr float PROBE_TIMEOUT = 20;

std::string UniqueId() {
    const std::optional<std::string> machineId = ReadTextFile("/etc/machine-id");
    // The hash covers the prefix as well, so changing that text would give every machine a new
    // identifier.
    return machineId ? Md5Hex("shambletown" + *machineId) : std::string();
}

std::string NewGuid() {
    // Not the game's random source, which two players may have seeded alike.
    std::random_device source;
    std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    // Only an 'x' is replaced, by one digit from 0 to f. The fixed 4 and a stay, as the marks of a
    // version 4 UUID.
    for (char& place : guid) {
        if (place == 'x') place = fmt::format("{:x}", source() % 16).front();
    }
    return guid;
}

std::string ApplicationId() {
    return Settings::Text("applicationId");
}

std::string ProductName() {
    return Settings::Text("productName");
}

std::string Version() {
    return Settings::Text("version");
}

bool IsDevelopmentBuild() {
    return Settings::Flag("developmentBuild");
}

Reachability InternetReachability() {
    return Settings::Flag("offline") ? Reachability::NotReachable : Reachability::LocalNetwork;
}

void ProbeInternet(std::function<void(bool)> done) {
    const std::string url = Settings::Text("probeUrl");
    // The failure is posted, not called here, so that the caller is never answered inside its own
    // call.
    if (url.empty()) {
        MainThread().Post([done = std::move(done)] { done(false); });
        return;
    }
    Http::Get(url, PROBE_TIMEOUT, [done = std::move(done)](const HttpResponse& page) { done(page.Succeeded()); });
}

}  // namespace platform::Device
