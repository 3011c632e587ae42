#pragma once

#include <memory>
#include <utility>

#include "engine/core/Shared.h"

namespace platform {

/// The running app's implementation of a platform interface: the one installed, or else the desktop's, which the
/// interface makes in its static `MakeDesktop`. No implementation answers inside the call that asked.
template <class Interface>
Interface& Sdk() {
    auto& slot = engine::Shared<std::unique_ptr<Interface>>();
    if (!slot) slot = Interface::MakeDesktop();
    return *slot;
}

/// Puts another implementation in the desktop's place, before the interface is first used. The app owns it.
template <class Interface, class Implementation>
Implementation& InstallSdk() {
    auto made = std::make_unique<Implementation>();
    Implementation& installed = *made;
    engine::Shared<std::unique_ptr<Interface>>() = std::move(made);
    return installed;
}

}  // namespace platform
