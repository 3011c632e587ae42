/*
 * Leads the player through a fusion: a bird for the left, one for the right, then confirm or
 * cancel. Show and OnCancel both start from an empty choice, and OnSelectBird fills the left side
 * first. Reload lists what Birds::FusionOffers allows beside the current left bird, so the pair
 * that reaches Birds::Fuse has already been matched there.
 */
#include "shop/birds/FusionEggPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/widgets/UIHelper.h"
#include "shop/birds/Birds.h"
#include "shop/birds/FusionEntry.h"
#include "shop/market/MainMenu.h"

using namespace engine;

void FusionEggPopup::Describe(TypeInfo& type) {
    MenuScreen::Describe(type);
    using Self = FusionEggPopup;
    type.Field("m_contentHolder", &Self::m_contentHolder).Field("m_closeButton", &Self::m_closeButton);
    type.Field("m_selectorLayer", &Self::m_selectorLayer).Field("m_emptyLayer", &Self::m_emptyLayer);
    type.Field("m_confirmingLayer", &Self::m_confirmingLayer).Field("m_fusionEntries", &Self::m_fusionEntries);
    type.Field("m_sideTF", &Self::m_sideTF).Field("m_selectedLayers", &Self::m_selectedLayers);
    type.Field("m_selectedNames", &Self::m_selectedNames);
    type.Handler("OnCancel", &Self::OnCancel);
    type.Handler("OnConfirm", &Self::OnConfirm);
}

void FusionEggPopup::Show() {
    Open();
    OnCancel();
}

void FusionEggPopup::OnCancel() {
    m_leftBirdId = m_rightBirdId = NOT_CHOSEN;
    m_closeButton->SetActive(true);
    m_sideTF->scale = Vec2{1};
    for (Object* layer : m_selectedLayers) layer->SetActive(false);
    Reload();
}

void FusionEggPopup::Reload() {
    // NOT_CHOSEN has to be negative, because FusionOffers takes any partner from 0 up as a chosen
    // bird.
    const std::vector<int> offers = Birds::FusionOffers(m_leftBirdId);
    m_confirmingLayer->SetActive(false);
    m_selectorLayer->SetActive(!offers.empty());
    m_emptyLayer->SetActive(offers.empty());
    UIHelper::ResizeListEntries(m_fusionEntries, *m_fusionEntries.front(), m_contentHolder,
                                static_cast<int>(offers.size()));
    // A list that has become shorter may have been scrolled past its new end.
    m_contentHolder->position.y = 0;
    for (size_t i = 0; i < offers.size(); ++i) {
        FusionEntry& entry = *m_fusionEntries[i];
        // Entries are reused from one list to the next. Without this, a click would also select
        // the bird that the entry stood for before.
        entry.button().onClick.RemoveAllListeners();
        entry.button().onClick.Add(this, [this, bird = offers[i]] { OnSelectBird(bird); });
        entry.Setup(offers[i]);
    }
}

void FusionEggPopup::OnSelectBird(int birdId) {
    const bool isLeft = m_leftBirdId == NOT_CHOSEN;
    const int side = isLeft ? 0 : 1;
    m_selectedLayers[side]->SetActive(true);
    m_selectedLayers[side]->At<Image>("icon").picture = &Birds::Portrait(birdId);
    m_selectedNames[side]->text = Birds::Info(birdId).Name;
    if (isLeft) {
        m_leftBirdId = birdId;
        m_sideTF->scale = Vec2{-1, 1};
        // Lists again, now with only the partners of the left bird.
        Reload();
    } else {
        m_rightBirdId = birdId;
        // With both sides chosen, the close button stays away until OnCancel brings it back.
        m_closeButton->SetActive(false);
        m_selectorLayer->SetActive(false);
        m_confirmingLayer->SetActive(true);
    }
}

void FusionEggPopup::OnConfirm() {
    if (m_rightBirdId == NOT_CHOSEN) return;
    // The right bird is cleared before Fuse runs, so a second press on confirm stops at the check
    // above and no eggs are traded twice.
    const int result = Birds::Fuse(m_leftBirdId, std::exchange(m_rightBirdId, NOT_CHOSEN));
    MainMenu::Instance()->OnShowBreakEggPopup(result);
    Hide();
}
