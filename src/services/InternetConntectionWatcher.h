#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "foundation/core/Singleton.h"

/// Tells whether the device is on a network, before the game asks for something that needs one. It sends no request.
class InternetConntectionWatcher : public Singleton_Template<InternetConntectionWatcher> {
public:
    using Callback = std::function<void(bool reachable)>;

    /// Answers inside the call. With a callback, the loading popup is shown and hidden around the check.
    void CheckInternetImmediatelyNoPing(const Callback& cb);
    /// The same check as a routine, which ends in its first step.
    void CheckInternetImmediately(Callback cb);
    /// The last answer, which is never more than five minutes old.
    bool HasInternet() const { return m_HasInternet; }

private:
    void OnCreate() override { CheckInternetImmediately({}); }
    void LateUpdate() override;
    engine::Routine f_Private_CheckWifi(Callback cb);

    bool m_HasInternet = false;
    bool m_HasCheckNetworkDone = false;
    engine::DateTime m_dtLastTimeCheckWifi;
};
