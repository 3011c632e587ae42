/*
 * Fills a card for one bird from its id, reading the name, portrait and egg count afresh each
 * time, so the same card can be given another bird.
 */
#include "shop/birds/FusionEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/birds/Birds.h"
#include "shop/birds/MarketBirdLevelGroup.h"

using namespace engine;

void FusionEntry::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = FusionEntry;
    type.Field("m_nameText", &Self::m_nameText).Field("m_iconImages", &Self::m_iconImages);
    type.Field("m_levelGroups", &Self::m_levelGroups).Field("m_subLayer", &Self::m_subLayer);
    type.Field("m_button", &Self::m_button);
}

void FusionEntry::Setup(int birdId) {
    m_birdId = birdId;
    m_nameText->text = Birds::Info(m_birdId).Name;
    for (Image* icon : m_iconImages) icon->picture = &Birds::Portrait(m_birdId);
    const int eggs = Birds::EggsOf(m_birdId);
    MarketBirdLevelGroup::ShowEggs(m_levelGroups, eggs);
    // Strictly more than MARKS, which is 3: with 3 eggs the layer stays hidden, with 4 it shows.
    m_subLayer->SetActive(eggs > MarketBirdLevelGroup::MARKS);
}
