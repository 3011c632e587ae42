/*
 * Keeps the pose that the worker reads apart from the live animator, and alternates two meshes
 * between building and drawing.
 */
#include "foundation/skeleton/SkeletonRenderer.h"

SkeletonRenderer::SkeletonRenderer(engine::Animator& animation, bool usingThread)
    : m_animation(&animation), isUsingThread(usingThread) {
    animation.SetEnabled(false);
    Advance(0);
    LateUpdate();
}

SkeletonRenderer::~SkeletonRenderer() {
    if (m_animation) m_animation->ApplyMesh(nullptr);
}

void SkeletonRenderer::Advance(float seconds) {
    if (engine::Animator* animation = m_animation) {
        animation->Advance(seconds);
        m_pose.CopyPoseOf(*animation);
    }
}

void SkeletonRenderer::CalcMeshThing() {
    // With nothing shown yet the first pass fills m_meshes[0]; once LateUpdate shows that one, the
    // next pass fills m_meshes[1].
    m_currentSmartMesh = m_shownMesh == &m_meshes[0] ? &m_meshes[1] : &m_meshes[0];
    m_pose.BuildMesh(*m_currentSmartMesh);
}

void SkeletonRenderer::LateUpdate() {
    m_shownMesh = isUsingThread ? m_currentSmartMesh : nullptr;
    if (m_animation) m_animation->ApplyMesh(m_shownMesh);
}
