#pragma once

#include <memory>
#include <string>

namespace platform {

/// Shows web addresses outside the game.
class Browser {
public:
    static std::unique_ptr<Browser> MakeDesktop();
    virtual ~Browser() = default;

    /// Returns at once. No shell ever sees the address.
    virtual void Open(const std::string& url) = 0;
};

/// Opens an http or https address in the player's browser; any other is refused.
void OpenUrl(const std::string& url);
/// Opens the setting "storeUrl" with the query "?id=" and the application's id. Without an address it does nothing.
void OpenStorePage();

}  // namespace platform
