/*
 * Keeps one AdMob native ad in circulation. Admob_Init starts the first load, the answers are
 * posted to the manager's main-thread queue, and showing an ad hands it to the stored callback and
 * begins the next load. Admob_Init has to come first, because loading and showing use
 * ADMOB_NATIVE_OBJ without asking whether it exists. The adapter also sends the hosting activity
 * the settings for the native ad which that one draws.
 */
#include "ads/AdMobAdapter.h"

#include <fmt/format.h>

#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "ads/AdsTables.h"
#include "engine/core/Settings.h"
#include "platform/Sdk.h"
#include "platform/ads/HostActivity.h"
#include "platform/ads/NativeAd.h"

using namespace engine;
using platform::NativeAd;
using platform::Sdk;

namespace {

// The place and the colours of the activity's native ad.
constexpr const char* NATIVE_AD_WIDTH = "0.8";
constexpr const char* NATIVE_AD_HEIGHT = "0.5";
constexpr const char* NATIVE_AD_TOP = "0.1";
constexpr const char* NATIVE_AD_LEFT = "0.1";
constexpr const char* NATIVE_AD_TEXT_COLOR = "#FFFFFF";
constexpr const char* NATIVE_AD_BUTTON_TEXT_COLOR = "#FFFFFF";

std::string AdMobId(const char* setting) {
    return Settings::Text("ADMOB_PUBLISHER_PREFIX") + Settings::Text(setting);
}

// A zone here is a single placement. The type's number picks the setting, so SETTINGS must keep
// the order of AdsType, and a number past its end makes at() throw.
std::vector<AdsPlacementObj> Zone(AdsType type) {
    constexpr std::array SETTINGS{"ADMOB_ZONE_BANNER", "ADMOB_ZONE_INTER", "ADMOB_ZONE_REWARD", "ADMOB_ZONE_NATIVE"};
    return {{AdMobId(SETTINGS.at(static_cast<size_t>(type))), 0}};
}

}  // namespace

AdMobAdapter::AdMobAdapter(AdsManager& manager) : m_manager(manager), NATIVE_AD_UNIT_ID(AdMobId("NATIVE_AD_UNIT_ID")) {}

void AdMobAdapter::Admob_Init() {
    Sdk<platform::AdMob>().Initialize();
    AdsTables& tables = *m_manager.m_tables;
    ADMOB_NATIVE_OBJ.emplace(tables.Network(AdsType::NATIVE, AdsNetwork::ADMOB), Zone(AdsType::NATIVE),
                             /*loaded=*/false);
    ADMOB_NATIVE_OBJ->ShowAds = [this] { Admob_ShowNativeAds(); };
    tables.AddAdsDisplayObj(AdsType::NATIVE, *ADMOB_NATIVE_OBJ);
    NATIVE_APP_ID = AdMobId("ADMOB_APP_ID");
    // Replaces the id that the constructor read, so the activity is given the same placement that
    // this adapter loads. It must happen before InitNativeAds sends the id.
    NATIVE_AD_UNIT_ID = ADMOB_NATIVE_OBJ->adsPlacement.placement;
    Admob_LoadNativeAd();
    InitNativeAds();
}

void AdMobAdapter::InitNativeAds() const {
    // All settings travel as one string parted by bars, so the position of each field carries its
    // meaning and the three unused ones still need their "none".
    CallJavaFunc("InitAds", {fmt::format("{}|{}|none|none|none|{}|{}|{}|{}|{}|{}", NATIVE_APP_ID, NATIVE_AD_UNIT_ID,
                                         NATIVE_AD_WIDTH, NATIVE_AD_HEIGHT, NATIVE_AD_TOP, NATIVE_AD_LEFT,
                                         NATIVE_AD_TEXT_COLOR, NATIVE_AD_BUTTON_TEXT_COLOR)});
}

void AdMobAdapter::CallJavaFunc(const std::string& func, const std::vector<std::string>& obj) {
    Sdk<platform::HostActivity>().Post(func, obj);
}

void AdMobAdapter::Admob_LoadNativeAd() {
    AdsLog("SHOW NATIVE AD LOAD ADMOB");
    const auto loaded = [this](const std::shared_ptr<NativeAd>& ad) {
        // The members change only when the manager runs its queue. The copied pointer keeps the ad
        // alive until then.
        m_manager.ExecuteOnMainThread.Post([this, ad] { OnNativeAdLoaded(ad); });
    };
    const auto failed = [this](const std::string& message) {
        m_manager.ExecuteOnMainThread.Post([this, message] { OnNativeAdFailed(message); });
    };
    Sdk<platform::AdMob>().LoadNativeAd(ADMOB_NATIVE_OBJ->adsPlacement.placement, loaded, failed);
}

void AdMobAdapter::OnNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
    AdsLog("SHOW NATIVE AD LOADED ADMOB {}", ad->mediationAdapterClassName);
    Admob_unifiedNativeAd = std::move(ad);
    ADMOB_NATIVE_OBJ->isLoaded = true;
}

void AdMobAdapter::OnNativeAdFailed(const std::string& message) {
    AdsLog("SHOW NATIVE AD FAILED ADMOB {}", message);
    m_manager.StartRoutine(Admob_WaitAndLoadNative(AdsManager::AD_RELOAD_INTERVAL));
}

Routine AdMobAdapter::Admob_WaitAndLoadNative(float waitTime) {
    // Real seconds also pass while an ad holds the game at a time scale of zero.
    co_await RealSeconds{waitTime};
    Admob_LoadNativeAd();
}

void AdMobAdapter::Admob_ShowNativeAds() {
    AdsLog("SHOW NATIVE AD ADMOB");
    AdsDisplayObj& record = *ADMOB_NATIVE_OBJ;
    record.RecordShownNow();
    // Flag, ad and callback are taken out before the answer, so an ad is handed out once even if
    // the callback asks for another. Without a loaded ad the answer is false and null.
    const bool loaded = std::exchange(record.isLoaded, false);
    const std::shared_ptr<NativeAd> ad = std::exchange(Admob_unifiedNativeAd, nullptr);
    if (const NativeAdCallback answer = std::exchange(record.ShowAdsCallback, {})) answer(loaded, ad);
    Admob_LoadNativeAd();
}

AdMobDisplayAd& AdMobAdapter::DisplayAd(AdsType type) {
    return m_displayAds.try_emplace(type, m_manager, type, Zone(type)).first->second;
}

bool AdMobAdapter::HasLoaded(AdsType type) const {
    // Searches instead of calling DisplayAd, which would create the entry. A type that was never
    // asked for counts as not loaded.
    const auto found = m_displayAds.find(type);
    return found != m_displayAds.end() && found->second.record.IsLoaded();
}
