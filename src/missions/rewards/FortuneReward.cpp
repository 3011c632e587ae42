/*
 * Describes a prize's fields; the empty first choice fills 0, as TypeFortuneReward starts at 1.
 */
#include "missions/rewards/FortuneReward.h"

#include "engine/scene/Fields.h"

void FortuneReward::Describe(engine::TypeInfo& type) {
    type.Field("name", &FortuneReward::name).Field("reward", &FortuneReward::reward);
    type.Choice("typeFortune", &FortuneReward::typeFortune, {"", "Gold", "Gem", "FortuneChest"});
}
