/*
 * Runs the coin boost from the ad that pays for a tier to the moment its time is up. Init pairs
 * each tier with its button and indicators by position, and has to run before the rest. A rewarded
 * click goes through BeginTier, a saved boost through LoadBoost, and both end in ShowBoostCurrent,
 * which sets the screen and starts the countdown. currentBoost is the state they share: null means
 * that nothing runs and the first tier is on offer. The boost is saved when a tier begins or ends
 * and when the app pauses or quits, not with each second.
 */
#include "shop/boost/BoostControl.h"

#include "engine/audio/UiSound.h"
#include "engine/core/Error.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "run/Gameplay.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"
#include "shop/Checkout.h"

using namespace engine;

namespace {

/// What the first button passes to `ClickBoostCoin`.
constexpr int FIRST_BOOST = 2;
constexpr float RESTORE_DELAY = 0.01F;

struct BoostStatics {
    bool clickedBoost = false;
};

// Takes the first match in visiting order, inactive objects included. A missing name throws, so
// callers need no null check.
Object& Descendant(Object& view, std::string_view name) {
    Object* found = nullptr;
    view.Visit(Include::Inactive, [&](Object& object) {
        if (!found && object.name == name) found = &object;
    });
    if (!found) throw Error("{} has no \"{}\"", view.Path(), name);
    return *found;
}

/// The objects named "status_x" and one more character.
std::vector<Object*> IndicatorsIn(Object& panel) {
    constexpr std::string_view PREFIX = "status_x";
    std::vector<Object*> indicators;
    panel.Visit(Include::Inactive, [&](Object& object) {
        // The length check lets "status_x2" in and keeps "status_x10" out.
        if (object.name.size() == PREFIX.size() + 1 && object.name.starts_with(PREFIX)) indicators.push_back(&object);
    });
    return indicators;
}

}  // namespace

bool& BoostControl::clickedBoost() {
    return Shared<BoostStatics>().clickedBoost;
}

void BoostControl::Init(const Action& callback) {
    const ViewManager* views = ViewManager::Instance();
    Object& menu = views->FindView(ViewIndex::MainMenu)->Owner();
    panel_status = menu.Require<MainMenuView>().panelStatus;
    boostUI = IndicatorsIn(panel_status->Owner());
    boostItemObject = IndicatorsIn(Descendant(views->FindView(ViewIndex::InGame)->Owner(), "StatusBoost"));
    boostBtn = Descendant(menu, "BoostFrame").GetAllInChildren<Button>(Include::Inactive);
    boostItems = Owner().GetAllInChildren<BoostItem>();

    // Surplus buttons are allowed, but each tier needs one. Missing indicators are caught further
    // down, where at() throws.
    if (boostBtn.size() < boostItems.size()) throw Error("{} has a tier without its button", Owner().Path());

    for (int button = 0; button < std::ssize(boostBtn); ++button) {
        boostBtn[button]->onClick.RemoveAllListeners();
        boostBtn[button]->onClick.Add(this, [this, button] { ClickBoostCoin(button + FIRST_BOOST); });
    }
    for (int tier = 0; tier < std::ssize(boostItems); ++tier) {
        BoostItem& item = *boostItems[tier];
        item.timeCountDown = &boostItemObject.at(tier)->At<Text>("lblTime");
        item.boostUI = boostUI.at(tier);
        item.timeMainMenu = &item.boostUI->At<Text>("lblTime");
    }
    HideRunIndicators();
    if (callback) callback();
}

void BoostControl::ClickBoostCoin(int boost) {
    clickedBoost() = true;
    UiSound::Play("sfxPurchase");
    Checkout::WatchAd([this, boost](bool rewarded) {
        // The flag falls whether or not the ad was rewarded; otherwise it would stay up after an
        // ad that earned nothing. Button 0 passes 2, which leads back to tier 0.
        clickedBoost() = false;
        // A button beyond the tiers has nothing to give.
        if (rewarded && HasTier(boost - FIRST_BOOST)) BeginTier(boost - FIRST_BOOST);
    });
}

void BoostControl::BeginTier(int tier) {
    currentBoost = boostItems.at(tier);
    // This must come before SaveBoost, which would otherwise write the time left over from the
    // tier's last run. The pause that ShowBoost sets lasts only until StartBoost, since CountDown
    // clears it.
    currentBoost->ResetBoost();
    currentBoost->ShowBoost();
    SaveBoost();
    ShowBoostCurrent();
}

void BoostControl::ShowBoostCurrent() {
    if (!currentBoost) {
        panel_status->Hide();
        ShowOnlyButton(0);
        HideRunIndicators();
        return;
    }
    for (int tier = 0; tier < std::ssize(boostItems); ++tier) {
        const bool isCurrent = boostItems[tier] == currentBoost;
        boostItemObject[tier]->SetActive(isCurrent);
        boostUI[tier]->SetActive(isCurrent);
        // Offers the tier after the running one: with tier 0 running, button 1 shows. On the last
        // tier none does, as HasTier fails.
        if (isCurrent) ShowOnlyButton(tier + 1);
    }
    currentBoost->timeMainMenu->text = currentBoost->FormatTime();
    panel_status->Show();
    StartBoost();
}

void BoostControl::StartBoost() {
    if (!currentBoost) return;
    // The flags go first, because the counting loop runs only while isRunBoost is set. Clearing
    // the others ends their loops without calling EndBoost.
    for (BoostItem* item : boostItems) item->isRunBoost = item == currentBoost;
    currentBoost->CountDown([this] { EndBoost(); });
}

void BoostControl::EndBoost() {
    currentBoost = nullptr;
    ShowOnlyButton(0);
    HideRunIndicators();
    SaveBoost();
}

void BoostControl::StartBuffBoost() {
    if (!Gameplay::Instance()->m_bHasBuffCard || !currentBoost) return;
    currentBoost->CountDown([this] {
        ShowOnlyButton(0);
        currentBoost = nullptr;
    });
}

void BoostControl::PauseBoost(bool isPause) {
    if (currentBoost) currentBoost->pauseCountDown = isPause;
}

void BoostControl::LoadBoost() {
    // From here on SaveBoost writes. Earlier, with currentBoost still null, a save would replace
    // the player's stored boost with 0.
    m_hasLoaded = true;
    FindBoost();
    HideRunIndicators();
    StartRoutine(ShowBoostSoon());
}

Routine BoostControl::ShowBoostSoon() {
    panel_status->Owner().SetActive(true);
    co_await Seconds{RESTORE_DELAY};
    ShowBoostCurrent();
}

BoostItem* BoostControl::FindBoost() {
    const UserData& player = LocalPlayerProfile::Instance()->gameData();
    const auto saved = std::ranges::find(boostItems, player.CurrentBoost(), &BoostItem::boost);
    currentBoost = saved == boostItems.end() ? nullptr : *saved;
    if (currentBoost) currentBoost->time = player.TimeBoost();
    return currentBoost;
}

void BoostControl::SaveBoost() {
    if (!m_hasLoaded) return;
    // A tier with 65 seconds left is stored as its boost and 65; with no tier or no time left,
    // both values become 0.
    const bool runs = currentBoost && currentBoost->time > 0;
    UserData& player = LocalPlayerProfile::Instance()->gameData();
    player.SetCurrentBoost(runs ? currentBoost->boost : 0);
    player.SetTimeBoost(runs ? currentBoost->time : 0);
}

void BoostControl::OnAppPause(bool paused) {
    if (paused) SaveBoost();
}

void BoostControl::SetVisiblePanelStatus(bool isvisible) {
    panel_status->Owner().Require<CanvasGroup>().alpha = isvisible ? 1 : 0;
}

bool BoostControl::HasTier(int tier) const {
    return tier >= 0 && tier < std::ssize(boostItems);
}

void BoostControl::ShowOnlyButton(int tier) {
    for (int i = 0; i < std::ssize(boostBtn); ++i) boostBtn[i]->Owner().SetActive(i == tier && HasTier(tier));
}

void BoostControl::HideRunIndicators() {
    for (Object* indicator : boostItemObject) indicator->SetActive(false);
}
