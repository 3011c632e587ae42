#pragma once

#include "engine/render/SortingGroup.h"

/// The drawing order of humans and vehicles in the street.
inline constexpr int STREET_ORDER = 2;

/// Lifts a human or a vehicle over the forms' art, or puts it back. `group` may be null.
inline void SetDrawnOverForms(engine::SortingGroup* group, bool over) {
    constexpr int LIFTED_ORDER = 10;
    if (!group) return;
    group->SetLayer(over ? "BonusObject" : "Default");
    group->order = over ? LIFTED_ORDER : STREET_ORDER;
}
