/*
 * Plays a random walk and shows the worn hat in the slot that belongs to it. Start finds the
 * animator and clears the hat, so the hat has to be set and ChangeAnimation called after it.
 */
#include "shop/preview/UIZombieHatAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

constexpr int WALKS = 12;
/// This walk is never shown; one of the first few takes its place.
constexpr int SKIPPED_WALK = 6;
constexpr int SUBSTITUTE_WALKS = 4;
constexpr size_t SHORTEST_HAT_NAME = 2;

}  // namespace

void UIZombieHatAvatar::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Handler("ChangeAnimation", &UIZombieHatAvatar::ChangeAnimation);
}

void UIZombieHatAvatar::Start() {
    zombieGraphic = &Owner().Require<Animator>();
    m_zoombieID = 1;
    m_wearingHatId.clear();
}

void UIZombieHatAvatar::ChangeAnimation() {
    m_zoombieID = Random::Range(1, WALKS + 1);
    // A draw of 6 is replaced by one from 1 to 4, so those walks come up slightly more often than
    // the rest.
    if (m_zoombieID == SKIPPED_WALK) m_zoombieID = Random::Range(1, SUBSTITUTE_WALKS + 1);
    zombieGraphic->Restart(fmt::format("Move_{}", m_zoombieID), /*loop=*/true);

    // Visits all the slots, so that the one of the previous walk turns transparent again.
    for (int id = 1; id <= WALKS; ++id) {
        auto& slot = Owner().At<Sprite>(fmt::format("Hat_{}", id));
        const bool isWorn = id == m_zoombieID && m_wearingHatId.size() >= SHORTEST_HAT_NAME;
        slot.color.a = isWorn ? 1 : 0;
        if (isWorn) slot.picture = Picture::Find(fmt::format("Hat/Monster/{}/front", m_wearingHatId));
    }
}
