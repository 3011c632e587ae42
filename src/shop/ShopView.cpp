/*
 * Drives one page of the shop. InitUI wires the buttons and tabs; a tab press clears the upgrade
 * selection, then switches the content, the title and the preview. ShowUpgrade turns a row and a
 * step into a preview, taken either from the horde in monstersUpgrade or from one form in
 * upgradeBonus, and hides the other set. Leaving goes through Close, which puts the page away and
 * hands control back to Gameplay.
 */
#include "shop/ShopView.h"

#include "bonus/bindings/DataBindings.h"
#include "bonus/ninja/Ninja_Lv1_Trigger.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/EnumName.h"
#include "run/Gameplay.h"
#include "shell/ScreenLayer.h"
#include "shell/audio/MusicManager.h"
#include "shell/camera/ResolutionManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/MainMenuView.h"
#include "shell/widgets/TabGroup.h"
#include "shop/ShopTutorial.h"
#include "shop/preview/MonsterReviewManager.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

using namespace engine;

namespace {

/// The places in `upgradeBonus`.
enum FormPreview { WAVE, NINJA, GIANT, GHOST, QUARTERBACK, BALLOONS, GOLD, RIDER };

// Step 0 of the plain horde asks for 2 zombies, so step 3 asks for 5.
constexpr int HORDE_AT_FIRST_STEP = 2;
constexpr float NINJA_APPEAR_SECONDS = 1;
constexpr float GHOST_FLAME_SECONDS = 1;

struct Hooks {
    Event<> pressBackShop;
    Event<> pressDiamond;
};

}  // namespace

void ShopView::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = ShopView;
    type.Field("uiPanel", &Self::uiPanel).Field("txtLabelShop", &Self::txtLabelShop);
    type.Field("txtBoughtHat", &Self::txtBoughtHat).Field("txtEquipHat", &Self::txtEquipHat);
    type.Field("btnBackShop", &Self::btnBackShop).Field("btnGetToken", &Self::btnGetToken);
    type.Field("btnDiamond", &Self::btnDiamond);
    type.Field("tabGroups", &Self::tabGroups).Field("tabGroupsHat", &Self::tabGroupsHat);
    type.Field("scvHatCoinsShop", &Self::scvHatCoinsShop).Field("scvHatTokenShop", &Self::scvHatTokenShop);
    type.Field("scvUpgradeShop", &Self::scvUpgradeShop).Field("shopUpgrade", &Self::shopUpgrade);
    type.Field("monster", &Self::monster).Field("monstersUpgrade", &Self::monstersUpgrade);
    type.Field("upgradeBonus", &Self::upgradeBonus);
    type.Handler("ClickHidePanelInfo", &Self::ClickHidePanelInfo);
}

Event<>& ShopView::OnPressBackShop() {
    return Shared<Hooks>().pressBackShop;
}

Event<>& ShopView::OnPressDiamond() {
    return Shared<Hooks>().pressDiamond;
}

void ShopView::InitUI() {
    contentUI = &Owner().At("Panel/Frame/ContentUI");
    const Object& info = contentUI->At("panel_upgrade_info");
    panelUpgrade = &info.At("Panel_Upgrade");
    panelUpgradeUnlocked = &info.At("Panel_ViewUpgradeUnlocked");
    panelUpgradeNotRequire = &info.At("Panel_ViewUpgradeNotRequire");

    btnBackShop->onClick.Add(this, &ShopView::BackToMainMenu);
    btnGetToken->onClick.Add(this, &ShopView::MoveToGetToken);
    // Listeners that the button already has are dropped, so that MoveToGetToken is the only one on
    // it when InitUI is done.
    btnDiamond->onClick.RemoveAllListeners();
    btnDiamond->onClick.Add(this, &ShopView::MoveToGetToken);
    // A tab's controller only switches the content; the title and the preview have to follow.
    for (const TabGroup* tab : tabGroups) {
        tab->Owner().Require<Button>().onClick.Add(this, [this, tab] {
            // This has to come before the switch: it hides the whole horde, and SwitchViewShop
            // then brings one zombie back for the upgrades tab. The other way round, that tab
            // would open with an empty preview.
            ClearUpgradeSelection();
            SwitchViewShop(tab->indexViewShop);
        });
    }
}

void ShopView::SwitchViewShop(IndexViewShop indexViewShop) {
    for (TabGroup* tab : tabGroups) {
        if (tab->indexViewShop != indexViewShop) {
            tab->TurnOff();
            continue;
        }
        tab->TurnOn();
        txtLabelShop->text = EnumName(indexViewShop);
        if (indexViewShop == IndexViewShop::upgrades) ShowAmountMonster(1);
    }
}

bool ShopView::StatusViewShopHat() const {
    return !tabGroups.empty() && tabGroups.front()->indexViewShop == IndexViewShop::hats &&
           tabGroups.front()->Owner().IsActiveSelf();
}

void ShopView::SwitchViewHat(IndexHatShop indexHatShop) {
    if (!StatusViewShopHat()) return;
    for (TabGroup* tab : tabGroupsHat) {
        if (tab->indexHatShop == indexHatShop) {
            tab->TurnOn();
        } else {
            tab->TurnOff();
        }
    }
}

void ShopView::ResetScrollRect() {
    for (ScrollView* list : {scvHatCoinsShop, scvHatTokenShop, scvUpgradeShop}) list->ScrollTo(0);
}

void ShopView::FreezeScrollRectCoinShop(bool isActive) {
    scvHatCoinsShop->interactable = isActive;
}

void ShopView::FreezeScrollRectUpgrade(bool isActive) {
    scvUpgradeShop->interactable = isActive;
}

void ShopView::UpdateNumberHat() {
    const ShopData& counts = LocalStatisticsTracker::Instance()->trackingData.shopData;
    txtBoughtHat->text = fmt::format("Your Hat: {}", counts.numberOfBoughtHat);
    txtEquipHat->text = fmt::format("Equipped Hat: {}", counts.numberOfEquippedHat);
}

// The row chooses the preview: the horde for BonusType::None, one form for the other listed types.
// The step matters only to the horde, the ninja and the ghost; the remaining forms are handled
// alike at every step.
void ShopView::ShowUpgrade(int indexUpgrade, int orderUpgrade) {
    // Indexes upgradeBonus directly, so the list has to hold an entry for every FormPreview value,
    // in that order.
    const auto showForm = [this](FormPreview form) -> Object& {
        HideAllMonsterUpgrade();
        ActiveBonus(form);
        return *upgradeBonus[form];
    };
    const auto showPickedZombie = [&](FormPreview form) -> Object& {
        // The form is switched off first, so that it goes from off to on even when it was already
        // showing.
        HideAllBonus();
        Object& preview = showForm(form);
        preview.Require<MonsterReviewManager>().ShowMonsterInUpgradeShop();
        return preview;
    };
    switch (static_cast<BonusType>(indexUpgrade)) {
        case BonusType::None:
            ShowAmountMonster(orderUpgrade + HORDE_AT_FIRST_STEP);
            HideAllBonus();
            break;
        case BonusType::Wavelorn: showForm(WAVE); break;
        case BonusType::Ninja: PreviewNinja(showForm(NINJA), orderUpgrade); break;
        case BonusType::GiantZ: showForm(GIANT); break;
        // The Dragon row is previewed by the form at GHOST.
        case BonusType::Dragon: PreviewGhost(showForm(GHOST), orderUpgrade); break;
        case BonusType::Quarterback: showForm(QUARTERBACK); break;
        case BonusType::Balloons:
            showPickedZombie(BALLOONS).Require<DataBindingMonster>().ReviewUpgradeBalloon = true;
            break;
        case BonusType::GoldZ: showPickedZombie(GOLD); break;
        case BonusType::RiderZ: showForm(RIDER); break;
        default: break;
    }
}

// By now showForm has put the ninja on screen. Step 0 switches him off and on again so that he is
// enabled anew, step 1 throws shurikens, step 2 sets CollideCar, and step 3 adds nothing.
void ShopView::PreviewNinja(Object& ninja, int step) {
    enum Step { APPEARS, CUTS_BOMBS, CUTS_CARS };
    auto& binding = ninja.Require<DataBindingNinja>();
    if (step == APPEARS) {
        HideAllBonus();
        ActiveBonus(NINJA);
    } else if (step == CUTS_BOMBS) {
        // The routine is the ninja's, so that it ends when another preview takes his place.
        binding.StartRoutine(ThrowShuriken(&binding));
    } else if (step == CUTS_CARS) {
        binding.CollideCar = true;
    }
}

// If the appearing clip is playing when the routine starts, the throw waits one second; otherwise
// it comes at once.
Routine ShopView::ThrowShuriken(DataBindingNinja* ninja) {
    if (ninja->GetCurrentNameAnimationClip() == "Ninja_Appear") co_await Seconds{NINJA_APPEAR_SECONDS};
    ninja->Owner().GetInChildren<Ninja_Lv1_Trigger>()->FireShurikenInUpgradeView();
}

void ShopView::PreviewGhost(Object& ghost, int step) {
    enum Step { FREEZES_BOMBS = 1, BLOWS_CARS = 3 };
    auto& binding = ghost.Require<DataBindingGhost>();
    Object* flame = binding.FlameGhost;
    // Steps 0 and 2 show the ghost without the flame. While the flame is on, further calls are
    // ignored, so no second timer is started that could cut a later flame short.
    if ((step != FREEZES_BOMBS && step != BLOWS_CARS) || flame->IsActiveSelf()) return;
    binding.CollideCarLv3 = true;
    flame->SetActive(true);
    Tween::Delay(flame, GHOST_FLAME_SECONDS, [flame] { flame->SetActive(false); });
}

void ShopView::ActiveBonus(int indexBonus) {
    for (int i = 0; i < std::ssize(upgradeBonus); ++i) upgradeBonus[i]->SetActive(i == indexBonus);
}

void ShopView::HideAllBonus() {
    for (Object* preview : upgradeBonus) preview->SetActive(false);
}

void ShopView::ShowAmountMonster(int amount) {
    for (int i = 0; i < std::ssize(monstersUpgrade); ++i) {
        Object& group = monstersUpgrade[i]->Owner();
        // Read before SetActive, after which every wanted group would look as if it had been there
        // already. Going from 2 to 4, only groups 2 and 3 are new and get
        // ShowMonsterInUpgradeShop, while groups 0 and 1 are left alone.
        const bool appears = i < amount && !group.IsActiveSelf();
        group.SetActive(i < amount);
        if (appears) monstersUpgrade[i]->ShowMonsterInUpgradeShop();
    }
}

// The flag monster->isLandscape tells which orientation this page is for. Any other value of
// orient() leaves the page as it is.
void ShopView::ChangeMonsterView() {
    const std::string& orient = ResolutionManager::orient();
    if (orient == ResolutionManager::LANDSCAPE) Owner().SetActive(monster->isLandscape);
    if (orient == ResolutionManager::PORTRAIT) Owner().SetActive(!monster->isLandscape);
}

void ShopView::Open() {
    // Showing would switch on the page of the other orientation.
    if (IsRunning()) uiPanel->Show(/*instantly=*/true);
}

void ShopView::Close() {
    // Lets only the first call through. BackToMainMenu closes the page and then hides the dialog,
    // whose onHideStart leads UIShop to close its pages too; without this check BackFromShop could
    // run twice.
    if (!uiPanel->IsVisible()) return;
    uiPanel->Hide(/*instantly=*/true);
    ClearUpgradeSelection();
    Gameplay::Instance()->BackFromShop();
}

void ShopView::ClearUpgradeSelection() {
    shopUpgrade->ClearSelection();
    HideAllBonus();
    HideAllMonsterUpgrade();
}

void ShopView::BackToMainMenu() {
    // Raised before Close, so that listeners run while the page is still up.
    if (MainMenuView::Instance()->IsVisibleDialogTut()) OnPressBackShop().Invoke();
    Close();
    DialogManager::Instance()->HideDialog(DialogIndex::Shop);
}

void ShopView::MoveToGetToken() {
    ShopTutorial::Notify(OnPressDiamond());
    DialogManager::Instance()->ShowDialog(DialogIndex::Fortune);
    RunSoundFortune();
}

void ShopView::RunSoundFortune() {
    MusicManager::Instance()->RunSoundFortune();
}

void ShopView::ClickHidePanelInfo() {
    shopUpgrade->HideUpgradeInfo();
}

bool ShopView::IsContainButton(const Object& btn) {
    return ScreenLayer::IsAtButton(Input::PointerPosition(), btn);
}
