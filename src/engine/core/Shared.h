#pragma once

#include <memory>

namespace engine {
namespace detail {

template <class T>
inline std::unique_ptr<T> s_shared;

void ReleaseWithApp(void (*release)());
/// Destroys all shared state, the newest first.
void ReleaseShared();

}  // namespace detail

/// The running `App`'s one `T`, made on first use and destroyed with the `App`. It takes the place of mutable statics,
/// so that every test starts afresh. Main thread only.
template <class T>
T& Shared() {
    if (!detail::s_shared<T>) {
        detail::s_shared<T> = std::make_unique<T>();
        detail::ReleaseWithApp([] { detail::s_shared<T>.reset(); });
    }
    return *detail::s_shared<T>;
}

}  // namespace engine
