/*
 * Keeps the device's last reachability answer together with its time, and LateUpdate asks again,
 * with an empty callback and so without a popup, once that time is more than 300 seconds past.
 */
#include "services/InternetConntectionWatcher.h"

#include "platform/Device.h"
#include "shell/dialogs/UIPopupToast.h"

using namespace engine;

constexpr TimeSpan REFRESH_INTERVAL = TimeSpan::FromSeconds(300);

void InternetConntectionWatcher::CheckInternetImmediatelyNoPing(const Callback& cb) {
    if (cb) UIPopupToast::Instance()->ShowLoadingPopup();
    m_dtLastTimeCheckWifi = DateTime::UtcNow();
    m_HasInternet = platform::Device::IsInternetReachable();
    m_HasCheckNetworkDone = true;
    if (!cb) return;
    // Hidden before cb runs, so that a loading popup which cb opens itself is not closed here.
    UIPopupToast::Instance()->HideLoadingPopup();
    cb(m_HasInternet);
}

void InternetConntectionWatcher::CheckInternetImmediately(Callback cb) {
    StartRoutine(f_Private_CheckWifi(std::move(cb)));
}

Routine InternetConntectionWatcher::f_Private_CheckWifi(Callback cb) {
    CheckInternetImmediatelyNoPing(cb);
    co_return;
}

void InternetConntectionWatcher::LateUpdate() {
    if (DateTime::UtcNow() - m_dtLastTimeCheckWifi > REFRESH_INTERVAL) CheckInternetImmediately({});
}
