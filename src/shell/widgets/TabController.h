#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TabGroup;

/// A row of tabs of which exactly one is selected.
class TabController : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void SwitchTab(TabGroup& selectedTab);
    /// Selects the same position in the mirrored row, if there is one.
    void Synchro();

private:
    void Start() override;
    void TurnOnOnly(int index);

    /// A second row with the same tabs in the same order; may be null.
    TabController* tabControllerExtant = nullptr;
    TabGroup* prevSelectTabs = nullptr;
    std::vector<TabGroup*> btnTabs;
    int firstActiveTabIndex = 0;
    int curActiveTabIndex = 0;
};
