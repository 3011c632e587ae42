#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/skeleton/MeshWorker.h"
#include "foundation/skeleton/SkeletonRenderer.h"

/// Drives a list of animators by hand, so that their meshes are built on a worker thread during the rest of the frame.
///
/// Each update advances them and starts a pass. The late update applies the pass if it has finished; if not, the next
/// update waits for it and applies it first, so a pose is at most one frame late.
class SpineManualUpdater : public Singleton_Template<SpineManualUpdater> {
public:
    /// An animator that a scene hands over, registered at the start.
    struct Listed {
        engine::Weak<engine::Animator> animation;
        bool isUsingThread = false;

        static void Describe(engine::TypeInfo& type);
    };

    /// Those that are destroyed leave the list.
    std::vector<Listed> components;
    float timeBetweenFrames = 1.0f / 60;  ///< Never below 0. It does not pace the updates.
    float accumulator = 0;                ///< Nor does this.

    static void Describe(engine::TypeInfo& type);

    /// Drives one more animator, with the worker's meshes, and lists it in `components`. One that is listed or driven
    /// already is ignored.
    void AddSkeleton(engine::Animator& skel);
    /// What drives that animator, or null.
    const SkeletonRenderer* RendererOf(const engine::Animator& skel) const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnAppQuit() override { m_worker.reset(); }
    void OnDestroy() override;

    void Register(engine::Animator& skel, bool usingThread);
    void ApplyPass();

    /// Changed only while the worker is idle.
    std::vector<std::unique_ptr<SkeletonRenderer>> m_renderers;
    /// From creation until the game quits.
    std::optional<MeshWorker> m_worker;
    bool doLateUpdate = false;  ///< A pass was requested and has not been applied.
};
