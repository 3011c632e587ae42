/*
 * Writes analytics events to a file, one JSON object a line, and turns single event values into
 * text. The path is read from the settings once, when the sink is made; the file then stays open
 * for as long as the sink lives, and each recorded event is added at its end.
 */
#include "platform/analytics/EventSink.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace platform {
namespace {

using namespace engine;

// A missing value becomes a JSON null, so its key still shows in the line.
Json ToJson(const EventValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return nullptr;
}

class FileSink final : public EventSink {
public:
    explicit FileSink(const std::string& path) {
        // The stream stays closed, which is what `Record` checks before it builds a line.
        if (path.empty()) return;
        m_file.open(path, std::ios::app);
        // Reported once, here; later events are then dropped silently, as the file is not open.
        if (!m_file) Log::Problem("cannot write the event log " + path);
    }

private:
    void Record(const AnalyticsEvent& event) override {
        if (!m_file.is_open()) return;
        Json line{{"service", event.service}, {"kind", event.kind}, {"name", event.name}, {"params", Json::object()}};
        // The parameters become an object, so when a name occurs twice the last value wins.
        for (const auto& [name, value] : event.params) line["params"][name] = ToJson(value);
        // An indent of -1 keeps the object on one line, and `replace` puts a substitute for
        // invalid UTF-8 where `dump` would otherwise throw. The flush hands over each line at
        // once, so a later crash does not lose it.
        m_file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }

    std::ofstream m_file;
};

}  // namespace

std::string ToText(const EventValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    // Gives the shortest text that reads back as the same number: 0.1 becomes "0.1", where
    // `std::to_string` would give "0.100000".
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return {};
}

std::unique_ptr<EventSink> EventSink::MakeDesktop() {
    return std::make_unique<FileSink>(Settings::Text("eventLog"));
}

}  // namespace platform
