#pragma once

#include <concepts>
#include <memory>

namespace engine {

/// The base of whatever a `Weak` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsDestroyed() const { return !*m_alive; }

protected:
    ~Tracked() { MarkDestroyed(); }
    /// Empties every handle, although the memory may be freed only later.
    void MarkDestroyed() { *m_alive = false; }

private:
    template <class T>
    friend class Weak;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// A pointer that reads as null once its target has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : m_target(target), m_alive(target ? static_cast<const Tracked*>(target)->m_alive : nullptr) {}

    T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    /// It had a target, and that is gone.
    bool IsExpired() const { return m_alive && !*m_alive; }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace engine
