/*
 * Fills the shop's information widgets for the portrait and landscape layouts. ShowInfo only picks
 * the visible panels; the pictures and names are set separately by ShowCurrentUpgrade and
 * ShowConditions. Callers reach the component through instance(), which reads the slot that
 * OnCreate sets.
 */
#include "shop/InfoInShop.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Persistent.h"

using namespace engine;

namespace {

// The places are fixed and none are created: with four places and two entries, the first two are
// filled and the others are hidden, while a fifth entry would not be shown.
void FillPlaces(const std::vector<Image*>& images, const std::vector<Text*>& names,
                const std::vector<InfoInShop::Entry>& entries) {
    for (size_t i = 0; i < images.size(); ++i) {
        const bool isUsed = i < entries.size();
        images[i]->Owner().SetActive(isUsed);
        // `names` must be at least as long as `images`, or at() throws; this check also covers the
        // plain index below.
        names.at(i)->Owner().SetActive(isUsed);
        // Leaves before entries[i] would be read past its end.
        if (!isUsed) continue;
        images[i]->picture = entries[i].icon;
        names[i]->text = entries[i].name;
    }
}

}  // namespace

void InfoInShop::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = InfoInShop;
    type.Field("panel_Mission", &Self::panel_Mission).Field("questEntries", &Self::questEntries);
    type.Field("panel_Upgrade_Portrail", &Self::panel_Upgrade_Portrail);
    type.Field("panel_Upgrade_Landscape", &Self::panel_Upgrade_Landscape);
    type.Field("panel_ConditionUpgrade_Portrail", &Self::panel_ConditionUpgrade_Portrail);
    type.Field("panel_ConditionUpgrade_Landscape", &Self::panel_ConditionUpgrade_Landscape);
    type.Field("currentUpgrade_Portrail", &Self::currentUpgrade_Portrail);
    type.Field("currentUpgrade_Landscape", &Self::currentUpgrade_Landscape);
    type.Field("currentUpgradeName_Portrail", &Self::currentUpgradeName_Portrail);
    type.Field("currentUpgradeName_Landscape", &Self::currentUpgradeName_Landscape);
    type.Field("listConditionImg_Portrail", &Self::listConditionImg_Portrail);
    type.Field("listConditionImg_Landscape", &Self::listConditionImg_Landscape);
    type.Field("nameCondition_Portrail", &Self::nameCondition_Portrail);
    type.Field("nameCondition_Landscape", &Self::nameCondition_Landscape);
    type.Field("titlePreUpgrade_Portrail", &Self::titlePreUpgrade_Portrail);
    type.Field("titlePreUpgrade_Landscape", &Self::titlePreUpgrade_Landscape);
}

InfoInShop* InfoInShop::instance() {
    return InstanceSlot<InfoInShop>();
}

void InfoInShop::OnCreate() {
    InstanceSlot<InfoInShop>() = this;
}

void InfoInShop::ShowInfo(TypeShop typeHat, int /*idHat*/) {
    if (typeHat == TypeShop::Mission) {
        // Returns before any panel is touched, so those on screen stay as they were.
        ShowMission();
        return;
    }
    // These two panels are used without a null check and must both be assigned; the ones hidden
    // below may be missing.
    for (Object* panel : {panel_Upgrade_Portrail, panel_Upgrade_Landscape}) panel->SetActive(true);
    for (Object* panel : {panel_Mission, panel_ConditionUpgrade_Portrail, panel_ConditionUpgrade_Landscape}) {
        if (panel) panel->SetActive(false);
    }
}

void InfoInShop::ShowCurrentUpgrade(const Entry& upgrade) {
    currentUpgrade_Portrail->picture = upgrade.icon;
    currentUpgradeName_Portrail->text = upgrade.name;
}

void InfoInShop::ShowConditions(const std::vector<Entry>& conditions) {
    // Each layout is cut to its own number of places, so three conditions may all fit in one and
    // lose the last in the other.
    FillPlaces(listConditionImg_Portrail, nameCondition_Portrail, conditions);
    FillPlaces(listConditionImg_Landscape, nameCondition_Landscape, conditions);
}
