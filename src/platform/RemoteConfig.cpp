/*
 * Moves values through two stages. Fetch reads the JSON file into m_fetched, and Activate copies
 * that to m_active, the only one of the two that Value looks at. So a fetch alone changes no
 * answer, and both stages do their work in the main thread's queue.
 */
#include "platform/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/ActionQueue.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"

namespace platform {
namespace {

using namespace engine;

class DesktopRemoteConfig final : public RemoteConfig {
    void SetDefaults(Values defaults) override { m_defaults = std::move(defaults); }

    void Fetch(TimeSpan /*cacheExpiration*/, TaskCallback done) override {
        MainThread().Post([this, done] {
            const bool read = ReadFile();
            m_lastFetch = {read ? FetchInfo::Status::Success : FetchInfo::Status::Failure,
                           read ? FetchInfo::Reason::Invalid : FetchInfo::Reason::Error, DateTime::UtcNow()};
            // A failure arrives as Faulted with an empty list of errors.
            done({read ? TaskResult::State::Completed : TaskResult::State::Faulted});
        });
    }

    void Activate(Action done) override {
        MainThread().Post([this, done] {
            // A copy, so that activating again without a new fetch keeps the same values.
            m_active = m_fetched;
            done();
        });
    }

    FetchInfo LastFetch() const override { return m_lastFetch; }

    std::optional<std::string> Value(const std::string& key) const override {
        for (const Values* values : {&m_active, &m_defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return std::nullopt;
    }

    bool ReadFile() {
        const std::string file = Settings::Text("remoteConfigFile");
        const std::string text = file.empty() ? "" : ReadTextFile(file).value_or("");
        // Without a file name or a readable file the text is empty, and fails here just as broken
        // JSON does.
        const Json values = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        // This comes before the clearing, so a failed read keeps the values of the last good one.
        if (!values.is_object()) return false;
        m_fetched.clear();
        for (const auto& [key, value] : values.items()) {
            // A string is stored without its quotes, anything else as its JSON text: "on" becomes
            // on, 5 becomes 5 and true becomes true.
            m_fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return true;
    }

    Values m_fetched;
    /// An activation replaces these, but not the defaults, which answer for every key that they lack.
    Values m_active;
    Values m_defaults;
    FetchInfo m_lastFetch;
};

}  // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::MakeDesktop() {
    return std::make_unique<DesktopRemoteConfig>();
}

}  // namespace platform
