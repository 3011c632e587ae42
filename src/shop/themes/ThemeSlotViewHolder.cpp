/*
 * Shows one theme in a list cell, sells it and makes it the current one. OnCreate has to find the
 * child controls before UpdateViews can fill them. CheckUnlockTheme then reads the saved ownership
 * flag and offers either the buy button or the select button. BuyTheme sets that flag and runs the
 * check again, while Equip saves the choice and lets the adapter take the border off the former
 * cell.
 */
#include "shop/themes/ThemeSlotViewHolder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"
#include "run/Gameplay.h"
#include "shop/Checkout.h"
#include "shop/themes/UIThemeShopSrollViewAdapter.h"

using namespace engine;

namespace {

constexpr float BLINK_SECONDS = 0.3F;
constexpr int BLINKS = 2;

// Stops earlier tweens first, so that two of them do not pull at the same alpha. The closing tween
// brings the border back to opaque.
void Blink(Image& border) {
    Tween::StopAll(&border);
    border.color.a = 1;
    Tween::To(&border, border.color.a, 0, BLINK_SECONDS).SetLoops(BLINKS).OnComplete([&border] {
        Tween::To(&border, border.color.a, 1, BLINK_SECONDS);
    });
}

}  // namespace

void ThemeSlotViewHolder::OnCreate() {
    const Object& root = Owner();
    themeBG = &root.At<Image>("icon");
    btnSelectTheme = &root.At<Button>("SelectBtn");
    lockIcon = &root.At("lock");
    selectBorder = &root.At<Image>("select");
    btnBuy = &root.At<Button>("btn_buy");
    price = btnBuy->Owner().GetInChildren<Text>();
    lbName = &root.At<Text>("lblName");
    lbDescription = &root.At<Text>("lblDescription");
    btnBuy->onClick.Add(this, &ThemeSlotViewHolder::BuyTheme);
    btnSelectTheme->onClick.Add(this, &ThemeSlotViewHolder::Equip);
}

bool ThemeSlotViewHolder::IsChosen() const {
    return themeIndex() == LocalPlayerProfile::Instance()->gameData().indexCurrentThemeSelect();
}

void ThemeSlotViewHolder::UpdateViews(const ThemeSlot& slot, UIThemeShopSrollViewAdapter& adapter) {
    m_data = slot;
    themeShopAdapter = &adapter;
    lbName->text = slot.name;
    lbDescription->text = slot.description;
    price->text = FormatN0(slot.price());
    themeBG->picture = slot.icon;
    CheckUnlockTheme(slot);
}

void ThemeSlotViewHolder::CheckUnlockTheme(const ThemeSlot& slot) {
    const bool isOwned = LocalPlayerProfile::Instance()->gameData().ownThemes()[slot.index];
    lockIcon->SetActive(!isOwned);
    btnBuy->Owner().SetActive(!isOwned);
    btnSelectTheme->Owner().SetActive(isOwned);
    // The border is shown here only for the chosen theme, so filling a cell does not make it
    // blink.
    ShowSelectBorder(isOwned && IsChosen());
}

void ThemeSlotViewHolder::ShowSelectBorder(bool visible) {
    selectBorder->Owner().SetActive(visible);
    if (visible && !IsChosen()) Blink(*selectBorder);
}

void ThemeSlotViewHolder::Equip() {
    // Must come before the new choice is saved: ShowSelectBorder blinks only while this theme is
    // not yet the chosen one. The adapter shows the border again below, by then without restarting
    // the blink.
    ShowSelectBorder(true);
    LocalPlayerProfile::Instance()->gameData().SetIndexCurrentThemeSelect(themeIndex());
    themeShopAdapter->ShowVisibleBorder(*this);
    Gameplay::Instance()->GetTheme(/*resetTheme=*/true);
}

void ThemeSlotViewHolder::BuyTheme() {
    LocalPlayerProfile* profile = LocalPlayerProfile::Instance();
    std::vector<bool>& owned = profile->gameData().ownThemes();
    // Ownership is tested before payment, so an owned theme is not charged again.
    if (owned[themeIndex()] || !Checkout::Pay(m_data.currency)) return;
    owned[themeIndex()] = true;
    profile->SaveCommonData(false);
    // Reads the flag set above, and so swaps the buy button for the select button.
    CheckUnlockTheme(m_data);
    LocalStatisticsTracker::Instance()->TriggerAction(CollectAction::SHOP_BUY_THEME, m_data.price());
}
