#pragma once

#include "engine/scene/Component.h"
#include "foundation/defines/GameEnums.h"

namespace engine {
class Image;
}

/// Chooses the portrait in the banner of a transformation.
class UIBonusEffectPanelController : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Hides every picture on and below its object, then shows that of the form, if it has one.
    void SetGainBonus(BonusType bonusType);

private:
    engine::Image* PictureOf(BonusType bonusType) const;

    engine::Image* imgEffectTornado = nullptr;
    engine::Image* imgEffectNinja = nullptr;
    engine::Image* imgEffectDragon = nullptr;
    engine::Image* imgEffectGhost = nullptr;
    engine::Image* imgEffectBallon = nullptr;
    engine::Image* imgEffectUFO = nullptr;
    engine::Image* imgEffectMidas = nullptr;
    engine::Image* imgEffectKingKong = nullptr;
    engine::Image* imgEffectRider = nullptr;
};
