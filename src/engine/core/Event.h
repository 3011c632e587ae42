#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"

namespace engine {

using Action = std::function<void()>;

/// Names one handler of an event, so that it can be removed.
struct HandlerId {
    const void* target = nullptr;
    std::array<std::uintptr_t, 2> code{};

    bool operator==(const HandlerId&) const = default;
};

/// A list of handlers. It fires on a snapshot, so handlers may add and remove handlers, themselves included.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    HandlerId Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    /// The handler is skipped once `owner` has been destroyed.
    HandlerId Add(const Tracked* owner, Handler handler) {
        return Append({{this, {++m_lastSerial, 0}}, owner, std::move(handler)});
    }

    /// The pair of target and method is the handler's identity.
    template <class T, class Class, class Result>
    HandlerId Add(T* target, Result (Class::*method)(Args...)) {
        const Tracked* owner = nullptr;
        if constexpr (std::derived_from<T, Tracked>) owner = target;
        return Append({IdOf(target, method), owner, [=](Args... args) { (target->*method)(args...); }});
    }

    /// Removes every handler with that identity.
    void Remove(const HandlerId& id) {
        auto entries = Copy();
        std::erase_if(*entries, [&](const Entry& entry) { return entry.id == id; });
        m_entries = std::move(entries);
    }

    template <class T, class Class, class Result>
    void Remove(T* target, Result (Class::*method)(Args...)) {
        Remove(IdOf(target, method));
    }

    void RemoveAllListeners() { m_entries.reset(); }
    bool HasListeners() const { return m_entries && !m_entries->empty(); }

    void Invoke(Args... args) const {
        const auto snapshot = m_entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (!entry.owner.IsExpired()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        HandlerId id;
        Weak<const Tracked> owner;
        Handler handler;
    };

    template <class Method>
    static HandlerId IdOf(const void* target, Method method) {
        HandlerId id{target};
        static_assert(sizeof method <= sizeof id.code);
        std::memcpy(id.code.data(), &method, sizeof method);
        return id;
    }

    std::shared_ptr<std::vector<Entry>> Copy() const {
        auto entries = std::make_shared<std::vector<Entry>>();
        if (m_entries) *entries = *m_entries;
        std::erase_if(*entries, [](const Entry& entry) { return entry.owner.IsExpired(); });
        return entries;
    }

    HandlerId Append(Entry entry) {
        auto entries = Copy();
        entries->push_back(std::move(entry));
        m_entries = std::move(entries);
        return m_entries->back().id;
    }

    std::shared_ptr<const std::vector<Entry>> m_entries;
    std::uintptr_t m_lastSerial = 0;
};

}  // namespace engine
