/*
 * Switches the two halves of a preview zombie's hat and changes their pictures as a pair; a zombie
 * that lacks either half ignores both calls.
 */
#include "shop/preview/MonsterReviewObject.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

void MonsterReviewObject::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("hatFront", &MonsterReviewObject::hatFront).Field("hatRear", &MonsterReviewObject::hatRear);
}

void MonsterReviewObject::SetActiveHat(bool isStatus) {
    if (!hatFront || !hatRear) return;
    hatFront->Owner().SetActive(isStatus);
    hatRear->Owner().SetActive(isStatus);
}

// Does not make the hat visible; that takes SetActiveHat.
void MonsterReviewObject::SetSpriteHat(const engine::Picture* hatFrontSpr, const engine::Picture* hatRearSpr) {
    if (!hatFront || !hatRear) return;
    hatFront->picture = hatFrontSpr;
    hatRear->picture = hatRearSpr;
}
