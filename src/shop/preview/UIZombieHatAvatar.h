#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// An avatar with the walks "Move_1" to "Move_12" and, for each, a hat slot among its children.
class UIZombieHatAvatar : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    int ZombieId() const { return m_zoombieID; }
    void SetZombieId(int id) { m_zoombieID = id; }
    /// The name of a hat's drawing, such as "Hat07"; fewer than two characters mean no hat.
    const std::string& WearingHatId() const { return m_wearingHatId; }
    void SetWearingHatId(std::string id) { m_wearingHatId = std::move(id); }

    /// Picks a walk at random and puts the hat into that walk's slot.
    void ChangeAnimation();

private:
    void Start() override;

    engine::Animator* zombieGraphic = nullptr;
    int m_zoombieID = 1;
    std::string m_wearingHatId;
};
