#pragma once

// The services that tell where an install came from. Only AppsFlyer is in use; the others keep its entry points.

#include <string>

#include "foundation/core/Singleton.h"
#include "platform/analytics/Analytics.h"

class AppsFlyerTracking : public Singleton_Template<AppsFlyerTracking>, public platform::AppsFlyer::ConversionListener {
public:
    // Only an iOS build would need these.
    std::string AF_IOS_APP_ID;
    bool tokenSent = false;

    /// With the setting "AF_KEY", also when that is empty.
    void InitSDK();
    /// Hands over the device's messaging token, by which an uninstall is noticed.
    void UninstallListener(const std::string& token);
    void trackAdView(const std::string& type);
    void sendTracking(const std::string& trackingName, const platform::EventParams& parameters);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
};

class AdjustTracking : public Singleton_Template<AdjustTracking> {
public:
    bool tokenSent = false;

    void InitSDK() {}
    void UninstallListener(const std::string& /*token*/) {}
};

class KochavaTracking : public Singleton_Template<KochavaTracking> {
public:
    bool tokenSent = false;

    void InitSDK() {}
};
