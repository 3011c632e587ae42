#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/Http.h"
#include "engine/scene/Component.h"

/// The client of the game's own server: it finds the first of the setting "ROOT_URLS" that answers, signs the player
/// in there, and posts forms to it. The game never starts it.
class GameServerAPI : public engine::Component {
public:
    /// The error is empty when a reply came, whatever its status.
    using Callback = std::function<void(const std::string& error, const std::string& text)>;

    /// In game time, so no request times out while that stands still.
    static constexpr float TIMEOUT = 15;

    static GameServerAPI* Instance();

    /// Probes the addresses in turn. The first that is ever found stays in use.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    /// `cb` may be empty. Until a server has been found it gets an error inside this call.
    void PostAPI(const std::string& link, const engine::Http::Form& form, Callback cb);

private:
    engine::Routine TestConnection(size_t idx);
    engine::Routine IPostAPI(std::string url, engine::Http::Form form, Callback cb);
    /// Posts the form, or gets the page without one. `response` belongs to the routine that awaits this.
    static engine::Routine Request(std::string url, std::optional<engine::Http::Form> form,
                                   engine::HttpResponse* response);

    bool m_initialized = false;
    std::string m_baseAddress;
    /// The index of the address that is being tried.
    size_t m_testedCount = 0;
};
