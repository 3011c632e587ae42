#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "shop/boost/BoostItem.h"

namespace engine {
class Button;
class UIElement;
}  // namespace engine

/// The coin boost: sells its tiers for rewarded ads, one after the other, and keeps the running one on screen and in
/// the saved data. Tier k, which is its k-th child, has button k and indicator k.
class BoostControl : public Singleton<BoostControl> {
public:
    /// The tier that runs, or null.
    BoostItem* currentBoost = nullptr;

    /// An ad for a boost is under way, and no run may start.
    static bool& clickedBoost();

    /// Finds the buttons and indicators; once, after the views were built.
    void Init(const engine::Action& callback = {});

    /// `boost` is the button's position plus 2. Every button of the frame asks for its tier, but only a tier that
    /// exists is given.
    void ClickBoostCoin(int boost);
    /// Starts the countdown of the running tier and ends those of the others.
    void StartBoost();
    /// Brings buttons and indicators in line with the running tier, and starts it.
    void ShowBoostCurrent();

    /// Takes up the saved boost; whenever the game enters its menu.
    void LoadBoost();
    /// Does nothing before the first `LoadBoost`.
    void SaveBoost();
    /// Makes the saved tier the running one, with its saved time. Null when none is saved.
    BoostItem* FindBoost();

    void SetVisiblePanelStatus(bool isvisible);
    void PauseBoost(bool isPause);
    /// In a run with starter items, starts the running tier's countdown again.
    void StartBuffBoost();

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveBoost(); }

    void BeginTier(int tier);
    void EndBoost();
    engine::Routine ShowBoostSoon();
    bool HasTier(int tier) const;
    /// A tier beyond the last shows none, even where the frame has more buttons.
    void ShowOnlyButton(int tier);
    void HideRunIndicators();

    std::vector<BoostItem*> boostItems;
    std::vector<engine::Button*> boostBtn;
    /// The indicators in the menu, and those in the run.
    std::vector<engine::Object*> boostUI;
    std::vector<engine::Object*> boostItemObject;
    engine::UIElement* panel_status = nullptr;
    bool m_hasLoaded = false;
};
