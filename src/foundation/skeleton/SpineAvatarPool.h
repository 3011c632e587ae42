#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/NameMap.h"
#include "engine/scene/Object.h"

/// Hands out reusable copies of the animators below its object. A copy comes back by itself once it, or its parent, is
/// switched off.
class SpineAvatarPool : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Made from the template "prefabs/SpineAvatarPool" on first use; null when that is missing.
    static SpineAvatarPool* Instance();

    /// Hides the samples and collects them.
    void Init();
    /// An active, unscaled copy of a sample, or null when there is none of that name. A sample's name is its path below
    /// the pool with "_" for "/". Only a new copy goes under `pr`: one that is reused keeps its parent.
    engine::Animator* New(std::string_view spineName, engine::Object* pr = nullptr);
    /// Takes every copy back.
    void ClearAll();

private:
    using Samples = engine::NameMap<engine::Weak<engine::Animator>>;

    struct SpineInfo {
        engine::Weak<engine::Animator> skeletonAnimation;
        std::string spawnName;
        bool bInUsed = false;

        engine::Object* gameObject() const { return skeletonAnimation ? &skeletonAnimation->Owner() : nullptr; }
    };

    void Update() override;
    const Samples& samples();
    void PutAway(engine::Object& copy);

    std::optional<Samples> m_samples;
    /// The parent of the free copies; without one they lie at the top level.
    engine::Weak<engine::Object> m_unsedHolder;
    std::vector<SpineInfo> m_pools;
};
