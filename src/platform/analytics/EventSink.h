#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The first alternative is a missing value.
using EventValue = std::variant<std::monostate, std::string, int, double>;
/// Names and values, in the order in which they are sent.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

/// Empty for a missing value.
std::string ToText(const EventValue& value);

struct AnalyticsEvent {
    std::string service;
    std::string kind;
    std::string name{};
    EventParams params{};
};

/// Where the events of all analytics services end. The desktop's appends each as a line of JSON to the file that the
/// setting "eventLog" names, and drops it when that names none.
class EventSink {
public:
    static std::unique_ptr<EventSink> MakeDesktop();
    virtual ~EventSink() = default;

    virtual void Record(const AnalyticsEvent& event) = 0;
};

}  // namespace platform
