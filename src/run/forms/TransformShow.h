#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "foundation/defines/GameEnums.h"
#include "run/RunParts.h"

namespace engine {
class Text;
}

/// The two seconds in which the world holds its breath and a banner presents the horde's new form.
class TransformShow : public RunPart {
public:
    static void Describe(engine::TypeInfo& type);

    /// Pops the form's name up for a moment.
    void Announce(BonusType form) const;
    void Begin(BonusType form);
    /// Takes the name and the banner away at once, and lets the world go.
    void Cancel();

private:
    engine::Routine WaitForEndBonusEffect(float secs);
    void GainBonusPauseObject(bool isPause);
    static void PlayBanners(std::string_view landscapeClip, std::string_view portraitClip);

    engine::Text* m_bonusAlertText = nullptr;
    engine::RoutineHandle m_running;
    /// The bodies that stand still, each with the kind that it gets back, also if it returns to its pool meanwhile.
    std::vector<std::pair<engine::Weak<engine::RigidBody>, engine::RigidBody::Kind>> m_held;
};
