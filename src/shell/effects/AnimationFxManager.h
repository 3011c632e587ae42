#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine

/// Plays one-shot effects over the run, each at a position in the world, on pooled copies of its two templates.
class AnimationFxManager : public Singleton_Template<AnimationFxManager> {
public:
    static void Describe(engine::TypeInfo& type);

    void CreateNewSkeletonFx(std::string_view animName, engine::Vec2 position) const;
    void CreateNewAnimationFx(std::string_view anim, engine::Vec2 position) const;

private:
    static engine::Animator& Spawn(const engine::Template& prototype, engine::Vec2 position);

    const engine::Template* skeletonFxPrototype = nullptr;
    const engine::Template* animationFxPrototype = nullptr;
};
