#pragma once

#include <array>

#include "engine/animation/Animator.h"

/// Drives one animator by hand and holds the meshes that the worker prepares for it.
///
/// The worker reads a copy of the pose and fills the buffer that is not being drawn, so the game may play, hide or
/// destroy the animator while a pass runs.
class SkeletonRenderer {
public:
    /// Takes the animator out of the engine's own updates and shows its present pose.
    SkeletonRenderer(engine::Animator& animation, bool usingThread);
    /// Leaves the animator to build its meshes itself.
    ~SkeletonRenderer();
    SkeletonRenderer(const SkeletonRenderer&) = delete;
    SkeletonRenderer& operator=(const SkeletonRenderer&) = delete;

    /// Null once it has been destroyed.
    engine::Animator* Animation() const { return m_animation; }
    /// The prepared mesh that the animator draws; null while it builds its own.
    const engine::RigMesh* ShownMesh() const { return m_shownMesh; }

    /// Main thread, between passes: moves the animation on and notes its pose for the next pass.
    void Advance(float seconds);
    /// The worker's step: builds the mesh of the noted pose.
    void CalcMeshThing();
    /// Main thread, between passes: has the animator draw the mesh of the last pass.
    void LateUpdate();

private:
    engine::Weak<engine::Animator> m_animation;
    /// Without it the worker's meshes are not used, and the animator builds one whenever it is drawn.
    const bool isUsingThread;
    engine::Animator m_pose;
    std::array<engine::RigMesh, 2> m_meshes;
    engine::RigMesh* m_currentSmartMesh = nullptr;
    const engine::RigMesh* m_shownMesh = nullptr;
};
