#pragma once

#include <string>
#include <vector>

#include "platform/analytics/EventSink.h"

/// A remotely configured rule: when a parameter of an event passes a test, AppsFlyer gets an event of its own.
struct AF_TRACKING_OBJ {
    /// Lower case, with "_" for blanks.
    std::string eventName;
    std::string paramName;
    std::string paramValue;
    /// "=" compares texts; ">=", "<=", "<" and ">" compare integers, with the parameter on the left.
    std::string comparisonMethod;
    std::string appsflyerEventName;

    /// Throws when a value is not of the kind that the method compares.
    bool Matches(const std::string& name, const platform::EventParams& parameters) const;
};

/// The rules as the remote configuration holds them.
struct AF_TRACKING_CONTAINER {
    std::vector<AF_TRACKING_OBJ> data;

    /// From {"data": [rules]}; a text of another shape gives no rules.
    static AF_TRACKING_CONTAINER Parse(const std::string& json);
};
