/*
 * Holds the wheel's prizes and writes their amounts on the labels it is given, pairing prize and
 * label by index.
 */
#include "missions/fortune/FortuneContent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

void FortuneContent::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    using Self = FortuneContent;
    type.Field("fortuneRewards", &Self::fortuneRewards).Field("spinObjectBtn", &Self::spinObjectBtn);
    type.Field("itemsFortune_Landscape", &Self::itemsFortune_Landscape);
    type.Field("itemsFortune_Portrail", &Self::itemsFortune_Portrail).Field("cost", &Self::cost);
}

void FortuneContent::InitItemFortune(const Labels& itemsFortune) const {
    for (int i = 0; i < SECTORS; ++i) {
        const FortuneReward& prize = fortuneRewards[i];
        // A chest's label is never touched, so its entry may be null; the others must be set. A
        // reward of 50 reads "+50".
        if (prize.typeFortune != TypeFortuneReward::FortuneChest) {
            itemsFortune[i]->text = fmt::format("+{}", prize.reward);
        }
    }
}
