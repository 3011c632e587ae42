#pragma once

#include <vector>

#include "run/horde/ZombieObject.h"

class DataBinding;

/// What the members of the forms share, and the plain zombie does not: they move on while they die, and
/// catch and flip in their form's name.
class FormMember : public ZombieObject {
public:
    void OnGameStep(float dtTime) override;
    /// For the end of a skeleton's clip.
    void OnAnimDone() { PlayDefaultAnim(false); }

protected:
    using ZombieObject::ZombieObject;

    // NOLINTBEGIN(bugprone-parent-virtual-call): the forms do without what the plain zombie adds to these two
    void TouchGround(BaseObject* ground, const Encounter& how) override { BasePlayerObject::TouchGround(ground, how); }
    void TouchHuman(HumanObject& human) override { BasePlayerObject::TouchHuman(human); }
    // NOLINTEND(bugprone-parent-virtual-call)
    /// From the front it is one push, and the others close up to add theirs.
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;

    /// Shows `radar` only from that upgrade level on.
    void ShowFromLevel(engine::Object& radar, int level) const { radar.SetActive(BonusLevel() >= level); }
    /// Shows one of the animators below it, by the unit id, and hands that one to `binding` and its hat to the member.
    /// Call it before the base's `Setup`.
    void WearSkin(int unitId, DataBinding& binding);
    /// Draws it one order lower than a zombie until it has appeared.
    void SinkIntoCrowd();
    /// Removes it without a death clip, unless it is still running in. True when it has died.
    bool DieAtOnce(DeathReason reason);
    void PlayFallingCry() const;

private:
    std::vector<engine::Animator*> monsters;
};
