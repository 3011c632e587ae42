/*
 * Passes a button's click on to a callback and switches one tab's objects together. The click
 * changes nothing here by itself; the look follows when the callback's owner calls TurnOn or
 * TurnOff.
 */
#include "shell/widgets/TabGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

void TabGroup::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("tabGroup", &TabGroup::tabGroup).Field("title", &TabGroup::title);
    type.Field("objEnable", &TabGroup::objEnable).Field("objDisable", &TabGroup::objDisable);
    type.Choice("indexViewShop", &TabGroup::indexViewShop, {"upgrades", "hats", "themes"});
    type.Choice("indexHatShop", &TabGroup::indexHatShop, {"none", "coinHat", "diamondHat"});
}

void TabGroup::OnCreate() {
    Owner().Require<engine::Button>().onClick.Add(this, &TabGroup::OnSelectTab);
}

void TabGroup::OnSelectTab() {
    // Calling an empty std::function throws, so a click without a callback is ignored.
    if (onTabSelect) onTabSelect(*this);
}

void TabGroup::Turn(bool on) {
    if (objEnable && objDisable) {
        objEnable->SetActive(on);
        objDisable->SetActive(!on);
    }
    if (title) title->SetActive(on);
    for (engine::Object* object : tabGroup) object->SetActive(on);
}
