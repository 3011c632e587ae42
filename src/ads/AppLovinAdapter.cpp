/*
 * Connects AppLovin MAX to the manager. `Applovin_Init` builds one record per format and starts
 * the SDK; its initialized event then attaches the listeners and asks for the first full-screen
 * loads. From there a full-screen ad runs in a circle: a load ranks the record, a show takes it
 * out of the ranking, and the ad's end answers the manager and loads again. The banner stands
 * outside this circle: it is ranked at once, and is only shown and hidden.
 */
#include "ads/AppLovinAdapter.h"

#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "ads/AdsTables.h"
#include "engine/core/Settings.h"
#include "platform/Device.h"
#include "platform/Sdk.h"
#include "platform/ads/AppLovinMax.h"

using namespace engine;
using platform::AppLovinMax;
using platform::Device::IsDevelopmentBuild;
using AdError = AdsManager::AdError;

namespace {

constexpr Color BANNER_BACKGROUND{0, 0, 0};

AppLovinMax& Network() {
    return platform::Sdk<AppLovinMax>();
}

// Whatever is not rewarded counts as an interstitial here and in `LogName`, so a banner must not
// be passed to either.
AppLovinMax::Format FormatOf(AdsType type) {
    return type == AdsType::REWARDED ? AppLovinMax::Format::Rewarded : AppLovinMax::Format::Interstitial;
}

const char* LogName(AdsType type) {
    return type == AdsType::REWARDED ? "REWARD" : "INTER";
}

}  // namespace

void AppLovinAdapter::Applovin_Init() {
    AdsDisplayObj& interstitial = CreateFullScreenRecord(AdsType::INTER, "APPLOVIN_ZONE_INTER");
    interstitial.OnCheckLoaded = [this] { return Applovin_IsReadyInter(); };
    interstitial.ShowAds = [this] { Applovin_ShowInter(); };

    AdsDisplayObj& rewarded = CreateFullScreenRecord(AdsType::REWARDED, "APPLOVIN_ZONE_REWARD");
    rewarded.OnCheckLoaded = [this] { return Applovin_IsReadyReward(); };
    rewarded.ShowAds = [this] { Applovin_ShowReward(); };

    AdsTables& tables = *m_manager.m_tables;
    const AdsPlacementObj zone{Settings::Text("APPLOVIN_ZONE_BANNER"), AdsTables::BANNER_WEIGHT};
    // The banner gets no `OnCheckLoaded`, so the flag alone decides and it counts as loaded even
    // before the SDK has started.
    APPLOVIN_BANNER_OBJ.emplace(tables.Network(AdsType::BANNER, AdsNetwork::APPLOVIN), std::vector{zone},
                                /*loaded=*/true);
    APPLOVIN_BANNER_OBJ->ShowAds = [this] { Applovin_ShowBanner(); };
    APPLOVIN_BANNER_OBJ->HideAds = [this] { Applovin_HideBanner(); };
    tables.AddAdsDisplayObj(AdsType::BANNER, *APPLOVIN_BANNER_OBJ);

    // The records above must exist by now, since the handlers use them without a check. Listening
    // before the start makes sure that the event is not missed.
    Network().onInitialized.Add(this, &AppLovinAdapter::OnInitialized);
    Network().Initialize(Settings::Text("APPLOVIN_SDK_KEY"));
}

std::optional<AdsDisplayObj>& AppLovinAdapter::Record(AdsType type) {
    if (type == AdsType::BANNER) return APPLOVIN_BANNER_OBJ;
    return type == AdsType::REWARDED ? APPLOVIN_REWARD_OBJ : APPLOVIN_INTER_OBJ;
}

AdsDisplayObj* AppLovinAdapter::ReadyRecord(AdsType type) {
    std::optional<AdsDisplayObj>& record = Record(type);
    // The record is empty until `Applovin_Init` has run, so asking earlier gives null.
    return record && record->IsLoaded() ? &*record : nullptr;
}

AdsDisplayObj& AppLovinAdapter::CreateFullScreenRecord(AdsType type, const char* adUnitSetting) {
    const AdsPlacementObj zone{Settings::Text(adUnitSetting), AdsTables::FULL_SCREEN_WEIGHT};
    // The flag is set for good and leaves the answer to `OnCheckLoaded`. The record lives inside
    // the adapter's optional, which gives the tables a steady address to point to; filling it
    // again would destroy a record that may still be ranked.
    return Record(type).emplace(m_manager.m_tables->Network(type, AdsNetwork::APPLOVIN), std::vector{zone},
                                /*loaded=*/true);
}

void AppLovinAdapter::OnInitialized() {
    AdsLog("MAX SDK Initialized");
    Applovin_InitializeInterstitialAds();
    Applovin_InitializeRewardedAds();
    Applovin_InitializeBannerAds();
}

void AppLovinAdapter::Applovin_InitializeInterstitialAds() {
    // The listeners go on before the first load, whose result they have to catch.
    ListenToFullScreenAds(AdsType::INTER);
    Applovin_LoadInterstitial();
}

void AppLovinAdapter::Applovin_InitializeRewardedAds() {
    ListenToFullScreenAds(AdsType::REWARDED);
    Network().rewarded.clicked.Add(this, [] { AdsLog("SHOW REWARD CLICKED APPLOVIN"); });
    Network().rewarded.receivedReward.Add(this, [this] {
        AdsLog("SHOW REWARD REWARD USER APPLOVIN");
        // Only noted here. The player is answered when the ad closes, where `OnHidden` reads this
        // flag.
        m_manager.isFinishedRewardVideo = true;
    });
    Applovin_LoadRewardedAd();
}

void AppLovinAdapter::Applovin_InitializeBannerAds() {
    Network().CreateBanner(APPLOVIN_BANNER_OBJ->adsPlacement.placement,
                           AdsTables::BannerPosition(AdsNetwork::APPLOVIN, AdsManager::AD_BANNER_POSITION),
                           BANNER_BACKGROUND);
}

void AppLovinAdapter::ListenToFullScreenAds(AdsType type) {
    AppLovinMax::Events& events = type == AdsType::REWARDED ? Network().rewarded : Network().interstitial;
    events.loaded.Add(this, [this, type] {
        AdsLog("LOAD {} SUCCESS APPLOVIN", LogName(type));
        m_manager.m_tables->AddAdsDisplayObj(type, *Record(type));
    });
    events.loadFailed.Add(this, [this, type](int code) {
        AdsLog("LOAD {} FAILED APPLOVIN {}", LogName(type), code);
        // With the single unit that `CreateFullScreenRecord` gives, (0 + 1) % 1 is 0, so the same
        // unit is tried again after the 3 seconds.
        Record(type)->NextPlacement(/*hasShown=*/false);
        m_manager.StartRoutine(m_manager.AfterReloadInterval([this, type] { Load(type); }));
    });
    events.displayFailed.Add(this, [this, type](int code) {
        AdsLog("SHOW {} FAILED APPLOVIN {}", LogName(type), code);
        // The show has already taken the record out of the ranking, so after the answer a new load
        // is needed to bring it back.
        m_manager.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
        Load(type);
    });
    events.displayed.Add(this, [this, type] {
        AdsLog("SHOW {} SUCCESS APPLOVIN", LogName(type));
        // The scale has to be saved before the hold, because saving does nothing once the game is
        // held and an older scale would come back afterwards.
        m_manager.SaveTimeScale();
        m_manager.HoldGame();
    });
    events.hidden.Add(this, [this, type] { OnHidden(type); });
}

bool AppLovinAdapter::IsReady(AdsType type) {
    // A development build reports every full-screen ad as ready without asking the network.
    return IsDevelopmentBuild() || Network().IsReady(FormatOf(type), Record(type)->adsPlacement.placement);
}

void AppLovinAdapter::Load(AdsType type) {
    if (IsDevelopmentBuild()) {
        // No network load happens in a development build, so no loaded event would follow; the
        // record is ranked directly instead.
        m_manager.m_tables->AddAdsDisplayObj(type, *Record(type));
    } else {
        Network().Load(FormatOf(type), Record(type)->adsPlacement.placement);
    }
}

void AppLovinAdapter::Show(AdsType type) {
    AdsLog("SHOW {} AD START APPLOVIN", LogName(type));
    // Takes the record out of the ranking until the next load puts it back.
    m_manager.m_tables->RecordShow(type, *Record(type));
    Network().Show(FormatOf(type), Record(type)->adsPlacement.placement);
}

void AppLovinAdapter::OnHidden(AdsType type) {
    AdsLog("SHOW {} DONE APPLOVIN", LogName(type));
    // An interstitial succeeds by being closed. A rewarded ad closed before its reward gives
    // false, still with `NONE`, since nothing went wrong.
    m_manager.ShowVideoAdsDoneCallback(type == AdsType::INTER || m_manager.isFinishedRewardVideo, AdError::NONE);
    Record(type)->NextPlacement(/*hasShown=*/true);
    Load(type);
}

void AppLovinAdapter::Applovin_ShowBanner() {
    AdsLog("SHOW BANNER AD APPLOVIN");
    m_manager.m_tables->RecordShow(AdsType::BANNER, *APPLOVIN_BANNER_OBJ);
    // The banner is ranked with its present unit before `NextPlacement` may change it. With one
    // unit the index stays 0, so the unit shown is the one that `CreateBanner` was given.
    Network().SetBannerShown(APPLOVIN_BANNER_OBJ->NextPlacement(/*hasShown=*/true).placement, true);
}

void AppLovinAdapter::Applovin_HideBanner() {
    AdsLog("HIDE BANNER AD APPLOVIN");
    // `adsPlacement` still names the unit that the last show chose, so this hides that same one.
    Network().SetBannerShown(APPLOVIN_BANNER_OBJ->adsPlacement.placement, false);
}

// Tells whether the AppLovin banner is still the manager's current one, compared by address. If
// another has taken its place, the change of network is recorded and this banner is hidden, so
// that two don't show at once.
bool AppLovinAdapter::Applovin_CheckShowBanner() {
    if (!APPLOVIN_BANNER_OBJ) return false;
    if (m_manager.m_currentBannerAds == &*APPLOVIN_BANNER_OBJ) return true;
    AdsLog("SHOW BANNER AD APPLOVIN LOADBANNERFAILED NO MORE SHOWING");
    APPLOVIN_BANNER_OBJ->RecordForceChangeNetwork();
    APPLOVIN_BANNER_OBJ->HideAds();
    return false;
}
