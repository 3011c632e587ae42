#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SortingGroup;
}

class HumanObject;

/// Answers the events of a human's clips. It sits beside the animator, on a direct child of the human.
class EventHuman : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// The end of every death: the human becomes a member of the horde.
    void OnCompleteAni();
    void RunGhostEffect();
    /// Draws the human over the forms' art, or under it again.
    void SetOrderOnBonus();
    void SetOrderBelowBonus();

private:
    void OnCreate() override;
    /// The end of a run may have cut the last death short.
    void OnEnable() override;

    HumanObject* humanObject = nullptr;
    /// May be null.
    engine::Object* ghostEffect = nullptr;
    engine::SortingGroup* sgHuman = nullptr;
};
