#pragma once

#include <string>

namespace engine {

/// Hands an address to the desktop's opener as one argument, without a shell. A failure is reported on stderr.
void OpenInSystemBrowser(const std::string& url);

}  // namespace engine
