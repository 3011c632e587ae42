/*
 * Answers every request of the desktop's Firebase with success, through the main thread's queue
 * and not inside the call.
 */
#include "platform/Firebase.h"

#include "engine/core/ActionQueue.h"

namespace platform {
namespace {

class DesktopFirebase final : public Firebase {
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        engine::MainThread().Post([done] { done(DependencyStatus::Available); });
    }
    void Subscribe(const std::string& /*topic*/, TaskCallback done) override { Complete(done); }
    void RequestPermission(TaskCallback done) override { Complete(done); }

    static void Complete(const TaskCallback& done) {
        // The empty braces make a default TaskResult: Completed, without errors. The callback is
        // copied, since the reference may not outlive the call.
        engine::MainThread().Post([done] { done({}); });
    }
};

}  // namespace

std::unique_ptr<Firebase> Firebase::MakeDesktop() {
    return std::make_unique<DesktopFirebase>();
}

}  // namespace platform
