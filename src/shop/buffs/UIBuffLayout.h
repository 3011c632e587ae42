#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
struct Picture;
}

/// A row of starter items, one to a child, of which any can be selected.
class UIBuffLayout : public engine::Component {
public:
    /// ConsumeTypes, in the order in which they were selected.
    const std::vector<int>& SelectedBuff() const { return selectedBuff; }

    /// Fills the slots from a list of ConsumeTypes and their pictures, and selects none.
    void InitItem(const std::vector<int>& buffIndex, const std::vector<const engine::Picture*>& buffSprite);
    /// Selects an item or lets it go. Only the count that is shown changes, and never to less than 0.
    void SelectBuffSlot(engine::Object& slot, int index);

private:
    std::vector<int> selectedBuff;
    bool hasAddListener = false;
};
