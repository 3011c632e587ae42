/*
 * Keeps a row of tabs in step with the last selection and passes its position to an optional
 * second row. Start routes each tab's callback to SwitchTab, which switches the tabs, records the
 * index and ends with Synchro.
 */
#include "shell/widgets/TabController.h"

#include "engine/scene/Fields.h"
#include "shell/widgets/TabGroup.h"

void TabController::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    using Self = TabController;
    type.Field("tabControllerExtant", &Self::tabControllerExtant).Field("btnTabs", &Self::btnTabs);
    type.Field("firstActiveTabIndex", &Self::firstActiveTabIndex);
}

void TabController::Start() {
    for (TabGroup* tab : btnTabs) {
        tab->TurnOff();
        tab->onTabSelect = [this](TabGroup& selected) { SwitchTab(selected); };
    }
    // With three tabs, an index of 3 leaves them all off and prevSelectTabs null until the first
    // selection.
    if (firstActiveTabIndex >= std::ssize(btnTabs)) return;
    prevSelectTabs = btnTabs.at(firstActiveTabIndex);
    prevSelectTabs->TurnOn();
}

void TabController::SwitchTab(TabGroup& selectedTab) {
    if (prevSelectTabs) prevSelectTabs->TurnOff();
    selectedTab.TurnOn();
    prevSelectTabs = &selectedTab;
    const auto found = std::ranges::find(btnTabs, &selectedTab);
    if (found != btnTabs.end()) curActiveTabIndex = static_cast<int>(found - btnTabs.begin());
    for (TabGroup* tab : btnTabs) {
        if (tab != &selectedTab) tab->TurnOff();
    }
    Synchro();
}

void TabController::Synchro() {
    // TurnOnOnly does not call Synchro itself, so two rows that refer to each other do not
    // recurse.
    if (tabControllerExtant) tabControllerExtant->TurnOnOnly(curActiveTabIndex);
}

void TabController::TurnOnOnly(int index) {
    TabGroup* selected = btnTabs.at(index);
    for (TabGroup* tab : btnTabs) {
        if (tab != selected) tab->TurnOff();
    }
    selected->TurnOn();
}
