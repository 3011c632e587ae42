#include "platform/Browser.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/SystemBrowser.h"
#include "platform/Device.h"
#include "platform/Sdk.h"

namespace platform {
namespace {

class DesktopBrowser final : public Browser {
    void Open(const std::string& url) override { engine::OpenInSystemBrowser(url); }
};

}  // namespace

std::unique_ptr<Browser> Browser::MakeDesktop() {
    return std::make_unique<DesktopBrowser>();
}

void OpenUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        Sdk<Browser>().Open(url);
    } else {
        engine::Log::Problem("not a web address: " + url);
    }
}

void OpenStorePage() {
    const std::string store = engine::Settings::Text("storeUrl");
    if (!store.empty()) OpenUrl(store + "?id=" + Device::ApplicationId());
}

}  // namespace platform
