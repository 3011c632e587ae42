#pragma once

#include <cstdlib>

/// The number in an environment variable: how a test that is short by default is asked to run at length.
inline int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}
