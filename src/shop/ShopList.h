#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/RecyclingGrid.h"
#include "shop/ShopCatalogue.h"

/// Shows items of one catalogue group in the recycling grid on its object. An entry is a `Slot`, made when it is first
/// needed and valid until the next `InitShop`. A `Cell` is the component that shows one; it changes entries as the list
/// scrolls, so whatever outlasts a touch must hold on to the entry and not to the cell.
template <class Slot, class Cell>
class ShopList : public engine::Component {
public:
    /// Lists the items of the group. Without such a group the list stays empty.
    virtual void InitShop() {
        m_group = ShopCatalogue::FindGroup(m_groupName);
        m_listed.clear();
        for (int position = 0; m_group && position < std::ssize(m_group->items); ++position) {
            if (IsListed(m_group->items[position])) m_listed.push_back(position);
        }
        m_data.assign(m_listed.size(), std::nullopt);
        Grid().onBindCell = [this](engine::Object& cell, int index) {
            UpdateCellViewsHolder(cell.Require<Cell>(), index);
        };
        Refresh();
    }

    /// Binds every cell in view again.
    void Refresh() { Grid().SetCount(Count()); }

    int Count() const { return static_cast<int>(m_listed.size()); }

    const Slot& Data(int index) {
        std::optional<Slot>& slot = m_data.at(index);
        if (!slot) slot = CreateNewModel(index);
        return *slot;
    }

    /// The cell that shows the entry now, or null.
    Cell* CellOf(int index) const {
        const engine::Object* cell = index < 0 ? nullptr : Grid().CellOf(index);
        return cell ? cell->Get<Cell>() : nullptr;
    }

protected:
    explicit ShopList(std::string_view groupName) : m_groupName(groupName) {}

    void Start() override { InitShop(); }

    virtual bool IsListed(const CatalogueItem& /*item*/) const { return true; }
    virtual Slot CreateNewModel(int index) const = 0;
    virtual void UpdateCellViewsHolder(Cell& cell, int index) = 0;

    const CatalogueGroup& Group() const { return *m_group; }
    /// Where an entry stands in the whole group: the index of its saved flags.
    int PositionOf(int index) const { return m_listed.at(index); }
    const CatalogueItem& ItemOf(int index) const { return m_group->items[PositionOf(index)]; }

private:
    engine::RecyclingGrid& Grid() const { return Owner().template Require<engine::RecyclingGrid>(); }

    std::string_view m_groupName;
    const CatalogueGroup* m_group = nullptr;
    std::vector<int> m_listed;
    std::vector<std::optional<Slot>> m_data;
};
