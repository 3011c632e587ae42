#pragma once

#include <array>
#include <vector>

#include "engine/scene/Fields.h"

/// Three marks, each of which stands for an egg.
class MarketBirdLevelGroup : public engine::Component {
public:
    static constexpr int MARKS = 3;

    static void Describe(engine::TypeInfo& type) {
        Component::Describe(type);
        type.Field("m_levels", &MarketBirdLevelGroup::m_levels);
    }

    /// Fills the groups from the first, and hides those that stay empty.
    static void ShowEggs(const std::vector<MarketBirdLevelGroup*>& groups, int eggs) {
        for (MarketBirdLevelGroup* group : groups) {
            group->Owner().SetActive(eggs > 0);
            group->SetLevel(std::clamp(eggs, 0, MARKS));
            eggs -= MARKS;
        }
    }

    int Level() const { return static_cast<int>(std::ranges::count_if(m_levels, &engine::Object::IsActiveSelf)); }
    void SetLevel(int level) {
        for (int i = 0; i < MARKS; ++i) m_levels[i]->SetActive(i < level);
    }

private:
    std::array<engine::Object*, MARKS> m_levels{};
};
