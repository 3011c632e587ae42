#pragma once

#include <list>
#include <span>
#include <string>

#include "foundation/core/Singleton.h"
#include "platform/Firebase.h"
#include "platform/analytics/EventSink.h"

/// Brings up Firebase's analytics, remote configuration and messaging, and is the only sender of Firebase events.
/// Until Firebase is known to be available every event is dropped.
class FirebaseManager : public Singleton_Template<FirebaseManager> {
public:
    using Parameter = platform::EventParams::value_type;

    /// The services have been started.
    bool hasInitFireBase = false;

    /// Asks whether Firebase is available; the services start at the end of the frame that learns it.
    void InitializeFirebase();
    bool IsAvailable() const { return firebase_dependencyStatus == platform::Firebase::DependencyStatus::Available; }

    // These make an event's name lower case, with "_" for every blank.
    void sendTrackingFirebase(const std::string& sTrackingName);
    void sendTrackingFirebase(const std::string& sTrackingName, int iTrackingValue);
    void sendTrackingFirebase(const std::string& sTrackingName, const std::string& iTrackingValue);
    /// Normalises the parameters' names, sends their values as texts, and adds "session_id".
    void sendTrackingFirebase(const std::string& sTrackingName, const platform::EventParams& parameters);
    /// Sends the parameters as they are, and adds "session_id".
    void sendTrackingFirebase(const std::string& sTrackingName, const std::list<Parameter>& parameters);
    /// Sends the parameters as they are, and no more.
    void sendTrackingFirebase(const std::string& sTrackingName, std::span<const Parameter> parameters);

    void sendTrackingFirebaseInter(const std::string& adSdk, const std::string& placement);
    void sendTrackingFirebaseRewardedShown(const std::string& adSdk, const std::string& placement,
                                           const std::string& adItem);
    void sendTrackingFirebaseRewarded(const std::string& adSdk, const std::string& placement,
                                      const std::string& adItem);
    void sendTrackingAdImpression(const std::string& sdkName, const std::string& medium, const std::string& source,
                                  const std::string& contentType, const std::string& content,
                                  const std::string& currency, const std::string& value);
    void sendTrackingFirebaseLevelStart(const std::string& character, int level);
    void sendTrackingFirebaseLevelComplete(const std::string& character, int level);
    void sendTrackingFirebaseLevelFail(const std::string& character, int level);
    void sendTrackingFirebaseCurrencyEarn(const std::string& virtualCurrencyName, float value);
    void sendTrackingFirebaseCurrencySpent(const std::string& virtualCurrencyName, float value);
    /// A level's end, with the value as text.
    void sendTrackingFisebaseValue(const std::string& character, const platform::EventValue& value);

    /// Logs how a step ended; true when it completed.
    static bool LogTaskCompletion(const platform::TaskResult& task, const std::string& operation);

protected:
    virtual void OnMessageReceived(const platform::Firebase::Message& message);
    virtual void OnTokenReceived(const std::string& token);

private:
    engine::Routine InitFirebaseServices();
    void InitializeMessaging();
    void Send(const std::string& name, platform::EventParams parameters) const;

    platform::Firebase::DependencyStatus firebase_dependencyStatus =
        platform::Firebase::DependencyStatus::UnavailableOther;
    std::string topic = "Generic";
};
