/*
 * Passes the two choices on to `Gameplay`, a revive or an exit, and is opened and closed by
 * switching its own object on and off.
 */
#include "shell/dialogs/OneMoreChange.h"

#include "engine/scene/Fields.h"
#include "run/Gameplay.h"

void OneMoreChange::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Handler("Show", &OneMoreChange::Show).Handler("OnExitClicked", &OneMoreChange::OnExitClicked);
    type.Handler("OnRebornButtonClicked", &OneMoreChange::OnRebornButtonClicked);
}

void OneMoreChange::Show() {
    Owner().SetActive(true);
}

void OneMoreChange::OnRebornButtonClicked() {
    // When the revive is refused, the screen stays open for another choice.
    if (Gameplay::Instance()->OnReborn(-1, true)) Owner().SetActive(false);
}

void OneMoreChange::OnExitClicked() {
    Gameplay::Instance()->Exit();
}
