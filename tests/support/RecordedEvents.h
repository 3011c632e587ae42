#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Sdk.h"
#include "platform/analytics/EventSink.h"

/// Keeps the analytics events as lines such as "Firebase complete_round value=3".
class RecordedEvents : public platform::EventSink {
public:
    static RecordedEvents& Install() { return platform::InstallSdk<EventSink, RecordedEvents>(); }

    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    void Record(const platform::AnalyticsEvent& event) override {
        std::string line = event.service + " " + event.name;
        for (const auto& [name, value] : event.params) line += " " + name + "=" + platform::ToText(value);
        m_lines.push_back(line);
    }

    std::vector<std::string> m_lines;
};
