/*
 * Lays out groups of coins and counts how many of each group have been taken. A group's id is its
 * index in one list, so ids hold only until Clear. CreateGoldGroup works out the offsets first,
 * because their number is the member count that SignalGroup later counts up to.
 */
#include "run/level/CollectableGroups.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "world/coins/DiamondObject.h"

using namespace engine;

namespace {

constexpr Vec2 LAYOUT_ORIGIN{0, 0.5F};

std::vector<Vec2> Arc() {
    constexpr int COINS = 7;
    std::vector<Vec2> offsets;
    for (int i = 0; i < COINS; ++i) {
        const float share = static_cast<float>(i) / (COINS - 1);
        // The x runs from 0.5 to 2.5 in steps of a third. The y is 1.125 at both ends and peaks at
        // 1.5 over the fourth coin.
        offsets.emplace_back(2 * share + 0.5F, (1 - (share - 0.5F) * (share - 0.5F)) * 1.5F);
    }
    return offsets;
}

}  // namespace

void CollectableGroups::OnCreate() {
    Diamond_Group = Template::InFolder("CoinGroups");
}

int CollectableGroups::Register(int members) {
    m_groups.push_back({members});
    return static_cast<int>(m_groups.size()) - 1;
}

bool CollectableGroups::SignalGroup(int groupId) {
    Group& group = m_groups.at(groupId);
    // Equality makes this true just once, on the call that completes the group.
    return ++group.taken == group.members;
}

std::vector<Vec2> CollectableGroups::CoinOffsets(int groupType, int diamondGroupIndx) const {
    if (groupType == CORNER) return {{0, 1}, {0, 1.5}, {0, 2}, {0, 2.5}, {0, 3}, {0.5, 3}, {1, 3}, {1.5, 3}, {2, 3}};
    if (groupType == ARC) return Arc();
    if (diamondGroupIndx == -1) diamondGroupIndx = Random::Range(0, static_cast<int>(Diamond_Group.size()));
    std::vector<Vec2> offsets;
    for (const Object* mark : Diamond_Group.at(diamondGroupIndx)->Sample().Children()) {
        // The marks are placed in pixels; the division turns them into map units before the half
        // unit of lift is added.
        offsets.push_back(LAYOUT_ORIGIN + mark->LocalPosition() / GameDefines::GAME_UNIT);
    }
    return offsets;
}

void CollectableGroups::CreateGoldGroup(int groupType, Vec2 mapPos, int diamondGroupIndx) {
    const std::vector<Vec2> offsets = CoinOffsets(groupType, diamondGroupIndx);
    const int groupId = Register(static_cast<int>(offsets.size()));
    for (const Vec2 offset : offsets) {
        auto* coin = Run().SpawnGameObject<DiamondObject>();
        if (!coin) return;
        coin->SetGroupId(groupId);
        coin->SetHasGone(false);
        coin->SetMapPos(mapPos + offset);
    }
}
