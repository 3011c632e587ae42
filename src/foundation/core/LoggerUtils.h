#pragma once

#include <string_view>

/// The game's own log. It is switched off: every message is discarded, so report real faults through the engine's log.
namespace LoggerUtils {

void Log(const auto& /*obj*/) {}
void LogWarning(const auto& /*obj*/) {}
void LogError(const auto& /*obj*/) {}

/// The format names its arguments {0}, {1} and so on.
void LogFormat(std::string_view /*format*/, const auto&... /*args*/) {}
void LogWarningFormat(std::string_view /*format*/, const auto&... /*args*/) {}
void LogErrorFormat(std::string_view /*format*/, const auto&... /*args*/) {}

/// Switches the engine's log off as well.
void DisableLog();

}  // namespace LoggerUtils
