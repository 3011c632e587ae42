/*
 * Passes the method name "InitAds" on to the event sink as a record, and drops every other method
 * along with all arguments.
 */
#include "platform/ads/HostActivity.h"

#include "platform/Sdk.h"
#include "platform/analytics/EventSink.h"

namespace platform {
namespace {

class DesktopActivity final : public HostActivity {
    void Post(const std::string& method, const std::vector<std::string>& /*arguments*/) override {
        if (method == "InitAds") Sdk<EventSink>().Record({"Activity", "setup", method});
    }
};

}  // namespace

std::unique_ptr<HostActivity> HostActivity::MakeDesktop() {
    return std::make_unique<DesktopActivity>();
}

}  // namespace platform
