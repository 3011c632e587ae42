/*
 * Builds the tab's rows from the configured birds and lets the player put birds into the two slots
 * or take them out. Setup creates the rows on its first call, then fills them and binds their
 * buttons, with a row's position serving as its bird id. A click goes through Birds, and only a
 * change that succeeds redraws the rows and the slot names. Buying and fusing are left to popups
 * of the main menu.
 */
#include "shop/birds/MarketBirdPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/util/EnumName.h"
#include "run/PlayerRecord.h"
#include "shop/birds/Birds.h"
#include "shop/birds/MarketBirdEntry.h"
#include "shop/market/MainMenu.h"

using namespace engine;

void MarketBirdKindHeader::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MarketBirdKindHeader;
    type.Field("m_kindNameText", &Self::m_kindNameText);
}

void MarketBirdPanel::Describe(TypeInfo& type) {
    BaseMarketPanel::Describe(type);
    using Self = MarketBirdPanel;
    type.Field("m_sampleKindHeader", &Self::m_sampleKindHeader).Field("m_sampleBirdEntry", &Self::m_sampleBirdEntry);
    type.Field("m_slot1Text", &Self::m_slot1Text).Field("m_slot2Text", &Self::m_slot2Text);
    type.Handler("OnBuyButtonClicked", &Self::OnBuyButtonClicked);
    type.Handler("OnFusionButtonClicked", &Self::OnFusionButtonClicked);
}

void MarketBirdPanel::BuildRows() {
    const std::vector<BirdInfo>& birds = DataConfigMrg::Instance()->birdInfos();
    // The sample header is named Classic without a look at birds[0], so the table has to start
    // with that kind. A header is added wherever the kind changes, so birds of one kind must also
    // stand together: kinds A, A, B, A would give A two headers.
    BirdKind kind = BirdKind::Classic;
    m_sampleKindHeader->kindNameText().text = EnumName(kind);
    // The sample itself is row 0, which is why the loop starts at 1.
    m_birdEntries = {m_sampleBirdEntry};
    for (size_t i = 1; i < birds.size(); ++i) {
        if (birds[i].Kind != kind) {
            kind = birds[i].Kind;
            const Object& header = m_sampleKindHeader->Owner().Clone(m_contentHolder);
            header.Require<MarketBirdKindHeader>().kindNameText().text = EnumName(kind);
        }
        m_birdEntries.push_back(&m_sampleBirdEntry->Owner().Clone(m_contentHolder).Require<MarketBirdEntry>());
    }
}

void MarketBirdPanel::Setup() {
    if (m_birdEntries.empty()) BuildRows();
    for (int bird = 0; bird < std::ssize(m_birdEntries); ++bird) {
        MarketBirdEntry& entry = *m_birdEntries[bird];
        entry.Setup(bird);
        // Setup can run again on the same rows. Without the removal, one click would then call
        // OnEquipBird twice.
        entry.equipButton().onClick.RemoveAllListeners();
        entry.equipButton().onClick.Add(this, [this, bird] { OnEquipBird(bird); });
        entry.unequipButton().onClick.RemoveAllListeners();
        entry.unequipButton().onClick.Add(this, [this, bird] { OnUnequipBird(bird); });
    }
    ReloadEquipedBird();
}

void MarketBirdPanel::RefreshInfo() {
    for (MarketBirdEntry* entry : m_birdEntries) entry->FillInfo();
    ReloadEquipedBird();
}

void MarketBirdPanel::OnBuyButtonClicked() {
    MainMenu::Instance()->OnShowBuyEggPopup();
}

void MarketBirdPanel::OnFusionButtonClicked() {
    MainMenu::Instance()->OnShowFusionEggPopup();
}

void MarketBirdPanel::OnEquipBird(int birdId) {
    if (Birds::Equip(birdId)) RefreshInfo();
}

void MarketBirdPanel::OnUnequipBird(int birdId) {
    if (Birds::Unequip(birdId)) RefreshInfo();
}

void MarketBirdPanel::ReloadEquipedBird() {
    const auto nameOf = [](int birdId) {
        const BirdInfo* bird = DataConfigMrg::Instance()->FindBird(birdId);
        // An id that FindBird does not find leaves the slot's text empty.
        return bird ? bird->Name : "";
    };
    m_slot1Text->text = nameOf(Player().equipedBird0());
    m_slot2Text->text = nameOf(Player().equipedBird1());
}
