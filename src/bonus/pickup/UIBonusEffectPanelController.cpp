/*
 * Shows the picture that belongs to a form. The pictures are bound by field name in Describe,
 * SetGainBonus hides them all, and PictureOf picks the one to bring back.
 */
#include "bonus/pickup/UIBonusEffectPanelController.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIBonusEffectPanelController::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("imgEffectTornado", &UIBonusEffectPanelController::imgEffectTornado)
        .Field("imgEffectNinja", &UIBonusEffectPanelController::imgEffectNinja)
        .Field("imgEffectDragon", &UIBonusEffectPanelController::imgEffectDragon)
        .Field("imgEffectGhost", &UIBonusEffectPanelController::imgEffectGhost)
        .Field("imgEffectBallon", &UIBonusEffectPanelController::imgEffectBallon)
        .Field("imgEffectUFO", &UIBonusEffectPanelController::imgEffectUFO)
        .Field("imgEffectMidas", &UIBonusEffectPanelController::imgEffectMidas)
        .Field("imgEffectKingKong", &UIBonusEffectPanelController::imgEffectKingKong)
        .Field("imgEffectRider", &UIBonusEffectPanelController::imgEffectRider);
}

void UIBonusEffectPanelController::SetGainBonus(BonusType bonusType) {
    // Hiding comes first, or the chosen picture would be hidden again. The sweep also clears the
    // one left from the last transformation.
    for (const Image* picture : Owner().GetAllInChildren<Image>()) picture->Owner().SetActive(false);
    if (const Image* picture = PictureOf(bonusType)) picture->Owner().SetActive(true);
}

// The field names do not follow the forms: GiantZ gets imgEffectDragon, while Dragon gets
// imgEffectGhost. Go by this table when a picture is changed. A form without a case gives null,
// which leaves every picture hidden.
Image* UIBonusEffectPanelController::PictureOf(BonusType bonusType) const {
    switch (bonusType) {
        case BonusType::Wavelorn: return imgEffectTornado;
        case BonusType::Ninja: return imgEffectNinja;
        case BonusType::GiantZ: return imgEffectDragon;
        case BonusType::Dragon: return imgEffectGhost;
        case BonusType::Balloons: return imgEffectBallon;
        case BonusType::GoldZ: return imgEffectMidas;
        case BonusType::Quarterback: return imgEffectKingKong;
        case BonusType::RiderZ: return imgEffectRider;
        default: return nullptr;
    }
}
