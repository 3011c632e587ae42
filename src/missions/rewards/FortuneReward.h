#pragma once

#include <string>

namespace engine {
class TypeInfo;
}

/// What a prize is paid in. A FortuneChest pays nothing.
enum class TypeFortuneReward { Gold = 1, Gem, FortuneChest };

/// A prize: `FortuneReward{.reward = 75}` is 75 gold.
struct FortuneReward {
    std::string name{};  ///< Only for those who read the template.
    int reward = 0;
    TypeFortuneReward typeFortune = TypeFortuneReward::Gold;

    static void Describe(engine::TypeInfo& type);
};
