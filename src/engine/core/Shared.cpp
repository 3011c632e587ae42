/*
 * Keeps one release function for each piece of shared state, in the order of creation, and runs
 * them from the back.
 */
#include "engine/core/Shared.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void ReleaseWithApp(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseShared() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Taken off before the call, because a destructor may create shared state again and append
        // to the list; the loop then releases that too.
        Releases().pop_back();
        release();
    }
}

}  // namespace engine::detail
