#pragma once

#include <string>
#include <vector>

#include "foundation/core/Singleton.h"

namespace engine {
struct Picture;
}

// clang-format off
/// Names an upgrade in a list of prerequisites: its index plus one. The rows are those of BonusType, called after their
/// art.
enum class TypeConditionIndex {
    None,
    Monster_1,  Monster_2,  Monster_3,  Monster_4,
    Tornado_1,  Tornado_2,  Tornado_3,  Tornado_4,
    Ninja_1,    Ninja_2,    Ninja_3,    Ninja_4,
    Dragon_1,   Dragon_2,   Dragon_3,   Dragon_4,
    Ghost_1,    Ghost_2,    Ghost_3,    Ghost_4,
    KingKong_1, KingKong_2, KingKong_3, KingKong_4,
    Balloon_1,  Balloon_2,  Balloon_3,  Balloon_4,
    UFO_1,      UFO_2,      UFO_3,      UFO_4,
    Midas_1,    Midas_2,    Midas_3,    Midas_4,
    Mecha_1,    Mecha_2,    Mecha_3,    Mecha_4,
    Rider_1,    Rider_2,    Rider_3,    Rider_4,
};
// clang-format on

constexpr TypeConditionIndex ConditionOfUpgrade(int upgradeIndex) {
    return static_cast<TypeConditionIndex>(upgradeIndex + 1);
}

constexpr int UpgradeOfCondition(TypeConditionIndex condition) {
    return static_cast<int>(condition) - 1;
}

/// What must be owned before one upgrade can be bought.
class ConditionUpgrade : public engine::Component {
public:
    /// The upgrade's id in the catalogue.
    std::string nameUpgrade;
    TypeConditionIndex currentType = TypeConditionIndex::None;
    /// In the order in which they are shown; never `None`.
    std::vector<TypeConditionIndex> conditions;

    static void Describe(engine::TypeInfo& type);

private:
    void OnCreate() override;

    /// `conditions` as a template spells them.
    std::vector<std::string> m_conditionNames;
};

/// The prerequisites of all upgrades, which its children carry.
class UpgradeConfig : public Singleton<UpgradeConfig> {
public:
    /// The first record of that upgrade, or null.
    const ConditionUpgrade* FindUpgrade(TypeConditionIndex typeConditionIndex) const;
    const engine::Picture* FindSpriteOfCondition(TypeConditionIndex typeConditionIndex) const;
    /// The prerequisites of every record of that upgrade, in order.
    std::vector<TypeConditionIndex> FindListCondition(TypeConditionIndex typeConditionIndex) const;

private:
    void OnCreate() override;

    std::vector<ConditionUpgrade*> conditionUpgrades;
    /// By upgrade index: the catalogue's icons.
    std::vector<const engine::Picture*> conditionSprite;
};
