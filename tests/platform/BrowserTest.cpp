/*
 * Puts a recording browser in place of the platform's and checks which addresses reach it.
 */
#include "platform/Browser.h"

#include "platform/Sdk.h"
#include "support/AppTest.h"

namespace {

struct NotingBrowser : platform::Browser {
    std::vector<std::string> opened;
    void Open(const std::string& url) override { opened.push_back(url); }
};

using BrowserTest = AppTest;

TEST_F(BrowserTest, OpensOnlyWebAddressesAndNoStoreByDefault) {
    const auto& browser = platform::InstallSdk<platform::Browser, NotingBrowser>();
    // Called first, so an address opened for the store would stand ahead of the expected one and
    // break the match.
    platform::OpenStorePage();
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/a;b"}) platform::OpenUrl(url);
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.org/a;b"));
}

}  // namespace
