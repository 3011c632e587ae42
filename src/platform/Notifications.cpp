/*
 * Holds the pending notifications as a JSON array in memory, read once at the start, and writes
 * the whole array back to the file after a change.
 */
#include "platform/Notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/storage/SaveFiles.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* PENDING_FILE = "notifications.json";

class DesktopNotifications final : public Notifications {
public:
    // A missing file gives an empty text, which does not parse. With exceptions off that yields a
    // discarded value, so a missing, broken or non-array file all lead to an empty list.
    DesktopNotifications()
        : m_pending(Json::parse(SaveFiles::Read(PENDING_FILE).value_or(""), nullptr, /*allow_exceptions=*/false)) {
        if (!m_pending.is_array()) m_pending = Json::array();
    }

private:
    void Schedule(const Notification& notification) override {
        Remove(notification.id);
        m_pending.push_back({{"id", notification.id},
                             {"delay", notification.delayMs},
                             {"title", notification.title},
                             {"text", notification.text},
                             {"channel", notification.channel}});
        if (notification.repeatMs > 0) m_pending.back()["repeat"] = notification.repeatMs;
        Save();
    }

    void Cancel(int id) override {
        if (Remove(id)) Save();
    }

    void ClearShown() override {}

    bool Remove(int id) {
        // The key is looked for first, because reading a missing one from a constant record is
        // undefined.
        const auto hasId = [id](const Json& record) { return record.contains("id") && record["id"] == id; };
        // Relies on the constructor having made this an array; get_ref throws for any other type.
        return std::erase_if(m_pending.get_ref<Json::array_t&>(), hasId) > 0;
    }

    // Invalid UTF-8 in a title or text is replaced, where the default handler would throw.
    void Save() const { SaveFiles::Write(PENDING_FILE, m_pending.dump(2, ' ', false, Json::error_handler_t::replace)); }

    Json m_pending;
};

}  // namespace

std::unique_ptr<Notifications> Notifications::MakeDesktop() {
    return std::make_unique<DesktopNotifications>();
}

}  // namespace platform
