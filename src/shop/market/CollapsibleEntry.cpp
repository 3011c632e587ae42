/*
 * Opens and closes a market row by animating its height and swapping its two layers at the end.
 * OnCollapse flips the state and starts the tween, SetOpening turns progress into height, and
 * ShowLayers finishes by releasing the busy flag. ResetCollapse reaches the closed state without
 * animation.
 */
#include "shop/market/CollapsibleEntry.h"

#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float COLLAPSE_SECONDS = 0.3F;

}  // namespace

void CollapsibleEntry::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = CollapsibleEntry;
    type.Field("m_iconImage", &Self::m_iconImage).Field("m_nameText", &Self::m_nameText);
    type.Field("m_descText", &Self::m_descText).Field("m_priceSmallText", &Self::m_priceSmallText);
    type.Field("m_priceBigText", &Self::m_priceBigText).Field("m_smallLayer", &Self::m_smallLayer);
    type.Field("m_bigLayer", &Self::m_bigLayer);
    type.Handler("OnCollapse", &Self::OnCollapse);
}

void CollapsibleEntry::OnCollapse() {
    if (m_bBusy) return;
    m_bCollaped = !m_bCollaped;
    m_bBusy = true;
    // The state has already flipped, so it names the target: when closing, a progress of 0.25
    // gives an opening of 0.75.
    const auto step = [this](float share) { SetOpening(m_bCollaped ? 1 - share : share); };
    Tween::Progress(this, COLLAPSE_SECONDS, step).OnComplete([this] { ShowLayers(); });
}

void CollapsibleEntry::ResetCollapse() {
    // A tween still running would go on changing the height after the reset.
    Tween::StopAll(this);
    m_bCollaped = true;
    SetOpening(0);
    ShowLayers();
}

void CollapsibleEntry::SetOpening(float share) {
    // With a growth of 100, a half-open row is 160 + 50 = 210 high.
    Owner().size.y = CLOSED_HEIGHT + share * m_growth;
}

void CollapsibleEntry::SetPrices(const std::string& small, const std::string& big) {
    m_priceSmallText->text = small;
    m_priceBigText->text = big;
}

void CollapsibleEntry::ShowLayers() {
    m_bBusy = false;
    if (m_smallLayer) m_smallLayer->SetActive(m_bCollaped);
    m_bigLayer->SetActive(!m_bCollaped);
}
