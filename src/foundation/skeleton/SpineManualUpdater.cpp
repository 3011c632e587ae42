/*
 * Owns the renderers and decides when the main thread and the worker may touch them. Update waits
 * for the worker, applies a pass that is still pending, drops what was destroyed, advances the
 * rest and requests the next pass. LateUpdate only looks whether that pass is done and never
 * waits. The flag doLateUpdate ensures that each pass is applied once, by whichever of the two
 * comes first.
 */
#include "foundation/skeleton/SpineManualUpdater.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

void SpineManualUpdater::Listed::Describe(engine::TypeInfo& type) {
    type.Field("animation", &Listed::animation).Field("isUsingThread", &Listed::isUsingThread);
}

void SpineManualUpdater::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("components", &SpineManualUpdater::components)
        .Field("timeBetweenFrames", &SpineManualUpdater::timeBetweenFrames);
}

const SkeletonRenderer* SpineManualUpdater::RendererOf(const engine::Animator& skel) const {
    const auto found = std::ranges::find(m_renderers, &skel, &SkeletonRenderer::Animation);
    return found == m_renderers.end() ? nullptr : found->get();
}

void SpineManualUpdater::OnCreate() {
    timeBetweenFrames = std::max(timeBetweenFrames, 0.0f);
    // The pass walks m_renderers on the worker's thread, which is why the list may change only
    // while that thread is idle.
    m_worker.emplace([this] {
        for (const auto& renderer : m_renderers) renderer->CalcMeshThing();
    });
}

void SpineManualUpdater::Start() {
    // By index: registering shows the first pose, whose clip events may add another skeleton.
    for (size_t i = 0; i < components.size(); ++i) {
        if (engine::Animator* animation = components[i].animation) Register(*animation, components[i].isUsingThread);
    }
}

void SpineManualUpdater::AddSkeleton(engine::Animator& skel) {
    const bool listed = std::ranges::any_of(components, [&](const Listed& entry) { return entry.animation == &skel; });
    if (listed || RendererOf(skel)) return;
    Register(skel, /*usingThread=*/true);
    components.push_back({.animation = &skel, .isUsingThread = true});
}

void SpineManualUpdater::Register(engine::Animator& skel, bool usingThread) {
    // Start also comes across entries that AddSkeleton has already registered; a second renderer
    // would advance the same animator twice.
    if (RendererOf(skel)) return;
    // Adding to the vector may move its elements while a running pass walks over them.
    if (m_worker) m_worker->WaitUntilIdle();
    m_renderers.push_back(std::make_unique<SkeletonRenderer>(skel, usingThread));
}

void SpineManualUpdater::Update() {
    if (!m_worker) return;
    m_worker->WaitUntilIdle();
    // Comes before the advance, so that a finished mesh is shown before its successor is
    // requested; does nothing if LateUpdate has applied it.
    ApplyPass();
    std::erase_if(m_renderers, [](const auto& renderer) { return !renderer->Animation(); });
    std::erase_if(components, [](const Listed& entry) { return !entry.animation; });
    // By index: a clip's event may register another skeleton.
    for (size_t i = 0; i < m_renderers.size(); ++i) m_renderers[i]->Advance(engine::Time::Delta());
    doLateUpdate = true;
    if (m_worker) m_worker->Request();  // Such an event may also have destroyed this updater.
}

void SpineManualUpdater::LateUpdate() {
    if (m_worker && m_worker->IsDone()) ApplyPass();
}

void SpineManualUpdater::ApplyPass() {
    if (!std::exchange(doLateUpdate, false)) return;
    for (const auto& renderer : m_renderers) renderer->LateUpdate();
}

void SpineManualUpdater::OnDestroy() {
    // Joins the thread while the renderers that its pass uses still exist.
    m_worker.reset();
    Singleton::OnDestroy();
}
