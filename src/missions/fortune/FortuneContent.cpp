#include "missions/fortune/FortuneContent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

void FortuneContent::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("fortuneRewards", &FortuneContent::fortuneRewards)
        .Field("spinObjectBtn", &FortuneContent::spinObjectBtn);
}

void FortuneContent::InitItemFortune(const Labels& itemsFortune) const {
    for (int i = 0; i < SECTORS; ++i) {
        const FortuneReward& prize = fortuneRewards[i];
        if (prize.typeFortune != TypeFortuneReward::FortuneChest)
            itemsFortune[i]->text = fmt::format("+{}", prize.reward);
    }
}
