#pragma once

// The analytics services, each in its own vocabulary. Nothing comes back from them; all write to the `EventSink`.

#include <optional>
#include <string>

#include "platform/analytics/EventSink.h"

namespace platform {

namespace GameAnalytics {

enum class ProgressionStatus { Start = 1, Complete = 2 };
enum class AdAction { Show, RewardReceived };
enum class AdType { Interstitial, RewardedVideo };

void Initialize();
void Design(const std::string& name, std::optional<int> value = {});
void Progression(ProgressionStatus status, const std::string& name, std::optional<int> score = {});
void Ad(AdAction action, AdType type, const std::string& sdkName, const std::string& placement);

}  // namespace GameAnalytics

namespace FirebaseAnalytics {

void SetCollectionEnabled(bool enabled);
void SetUserProperty(const std::string& name, const std::string& value);
void SetSessionTimeout(int minutes);
void LogEvent(const std::string& name, EventParams params);

}  // namespace FirebaseAnalytics

namespace AppsFlyer {

/// Told where an install or an opening came from. The desktop never knows.
class ConversionListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionListener() = default;
};

/// Neither the key nor the token below is recorded.
void Initialize(const std::string& developerKey, ConversionListener& listener);
void Start();
void SetUninstallToken(const std::string& token);
void SendEvent(const std::string& name, EventParams params);
void Log(const std::string& callback, const std::string& text);

}  // namespace AppsFlyer

/// The platform's own service, which knows a fixed set of events.
namespace StandardEvents {

enum class AdStep { Start, Complete };
enum class LevelStep { Start, Complete, Fail };
enum class ItemFlow { Acquired, Spent };

void Custom(const std::string& name, EventParams params);
void Ad(AdStep step, bool rewarded, int networkCode, const std::string& placement);
void Level(LevelStep step, int level);
void Item(ItemFlow flow, EventParams details);

}  // namespace StandardEvents
}  // namespace platform
