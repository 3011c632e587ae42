/*
 * Describes a gift's template fields and switches its slot between three looks.
 */
#include "missions/rewards/DailyGiftObj.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

using namespace engine;

void DailyGiftObj::Describe(TypeInfo& type) {
    using Self = DailyGiftObj;
    type.Field("name", &Self::name).Field("reward", &Self::reward).Field("giftValue", &Self::giftValue);
    type.Choice("typeGift", &Self::typeGift, {"", "Gold", "Gem"});
}

// Turns on the widget given and turns off the other two, so one look replaces another.
void DailyGiftObj::ShowOnly(const Object* shown) const {
    for (Object* look : {claimBtn, receivedBtn, nonClaimBtn}) look->SetActive(look == shown);
}
