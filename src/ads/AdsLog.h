#pragma once

#include <fmt/core.h>

#include "engine/core/Log.h"

/// A line of the ads' commentary, behind the mark that it is searched by. Never give it a key.
template <class... Args>
void AdsLog(fmt::format_string<Args...> format, Args&&... args) {
    if (engine::Log::IsEnabled()) engine::Log::Info("TAVRO - " + fmt::format(format, std::forward<Args>(args)...));
}

/// How the log spells a truth value.
inline const char* LogText(bool value) {
    return value ? "True" : "False";
}
