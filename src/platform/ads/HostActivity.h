#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The activity that hosts the game on a phone, and draws a native ad of its own over it. The desktop has none: it
/// notes "InitAds" in the event log, without its ids, and ignores the rest.
class HostActivity {
public:
    static std::unique_ptr<HostActivity> MakeDesktop();
    virtual ~HostActivity() = default;

    /// Has the method of that name run on the activity's own thread. Nothing comes back.
    virtual void Post(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

}  // namespace platform
