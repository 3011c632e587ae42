#pragma once

#include <optional>
#include <span>
#include <string>

#include "shop/ShopCatalogue.h"

enum class TypeConditionIndex;

/// The variants of the upgrade panel.
enum class UpgradeViewType {
    /// Not owned, with prerequisites.
    Normal,
    /// Owned.
    Unlocked,
    /// Not owned, without prerequisites.
    NotRequire,
};

/// One upgrade as the list offers it, and how the player stands towards it now.
struct UpgradeSlot {
    static constexpr int STEPS_PER_ROW = 4;

    struct Place {
        int row = 0;
        int step = 0;
    };

    /// Its position in the catalogue's group, and so in the saved flags.
    int itemIndex = 0;
    /// Its id in the catalogue.
    std::string hatID;
    /// The first price above 0; none for a free upgrade.
    std::optional<CataloguePrice> currency;
    const engine::Picture* icon = nullptr;
    std::string name;
    std::string description;

    static UpgradeSlot Of(const CatalogueGroup& group, int itemIndex);

    /// Read from the id, which ends in the row, one separator and the step.
    Place PlaceInId() const;

    /// A free upgrade is always owned.
    bool HasBoughtItem() const;
    /// The step before it in its row is still missing.
    bool HasBlock() const;
    /// Every prerequisite is owned.
    bool CanUpgrade() const;
    bool IsForSale() const { return !HasBoughtItem() && !HasBlock() && CanUpgrade(); }
    std::span<const TypeConditionIndex> Conditions() const;
    bool isHaveCondition() const { return !Conditions().empty(); }
    UpgradeViewType viewType() const;

    /// Sets its saved flag, unless that is set, and tells the run.
    void Grant() const;

private:
    bool m_followsFreeStep = false;
};
