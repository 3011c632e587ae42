/*
 * Connects the egg popups to the rest of the market: buying goes through MainMenu, and hatching
 * looks up the bird's name and portrait in Birds.
 */
#include "shop/birds/EggPopups.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "shop/birds/Birds.h"
#include "shop/market/MainMenu.h"

using namespace engine;

void BuyEggPopup::Describe(TypeInfo& type) {
    MenuScreen::Describe(type);
    using Self = BuyEggPopup;
    type.Handler("OnBuy", &Self::OnBuy);
}

void BuyEggPopup::OnBuy() {
    if (MainMenu::Instance()->OnBuyEgg()) Hide();
}

void BreakEggPopup::Describe(TypeInfo& type) {
    MenuScreen::Describe(type);
    using Self = BreakEggPopup;
    type.Field("m_eggNameText", &Self::m_eggNameText).Field("m_egg", &Self::m_egg);
    type.Field("m_chick", &Self::m_chick);
}

void BreakEggPopup::Show(int eggIdx) {
    Open();
    m_eggNameText->text = Birds::Info(eggIdx).Name;
    m_chick->picture = &Birds::Portrait(eggIdx);
    // Restarted without looping, so that each egg hatches once from the beginning, with its name
    // and portrait already set.
    m_egg->Restart("Hatch", /*loop=*/false);
}
