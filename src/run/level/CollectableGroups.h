#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "run/RunParts.h"

namespace engine {
class Template;
}

/// Numbers the groups of humans and coins, counts what has been taken of each, and lays the coins out.
class CollectableGroups : public RunPart {
public:
    /// The kinds of coin group.
    static constexpr int CORNER = 0;
    static constexpr int ARC = 1;
    static constexpr int LAYOUT = 3;

    void Clear() { m_groups.clear(); }
    /// Answers the new group's id.
    int Register(int members);
    /// Counts one member as taken; true when it was the last.
    bool SignalGroup(int groupId);
    int GroupMember(int groupId) const { return m_groups.at(groupId).members; }

    /// `diamondGroupIndx` picks the layout, -1 any; the corner and the arc ignore it.
    void CreateGoldGroup(int groupType, engine::Vec2 mapPos, int diamondGroupIndx);

private:
    struct Group {
        int members;
        int taken = 0;
    };

    void OnCreate() override;
    /// In map units.
    std::vector<engine::Vec2> CoinOffsets(int groupType, int diamondGroupIndx) const;

    std::vector<Group> m_groups;
    /// The children of each mark the places of its coins.
    std::vector<const engine::Template*> Diamond_Group;
};
