/*
 * Shows one of two copies of a panel whenever the shared orientation differs from the one last
 * applied, which on a wide screen happens twice a frame, landscape first, and leaves portrait
 * showing.
 */
#include "shell/camera/ChangeView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "shop/ShopView.h"

void ChangeView::Describe(engine::TypeInfo& type) {
    ResolutionManager::Describe(type);
    type.Field("portrailCanvasGroup", &ChangeView::portrailCanvasGroup);
    type.Field("landscapeCanvasGroup", &ChangeView::landscapeCanvasGroup);
    type.Field("alwaysHide", &ChangeView::alwaysHide).Field("shopViews", &ChangeView::shopViews);
}

void ChangeView::OnSetUp() {
    portrailCanvasGroup->Owner().SetActive(true);
    landscapeCanvasGroup->Owner().SetActive(true);
}

void ChangeView::Open() {
    // The name is empty before a manager exists; both copies then stay as they are.
    if (orient() != PORTRAIT && orient() != LANDSCAPE) return;
    HandlePortrail(orient() == PORTRAIT);
    HandleLandscape(orient() == LANDSCAPE);
}

void ChangeView::Present(engine::CanvasGroup& copy, bool isShown) const {
    copy.alpha = isShown ? 1 : 0;
    // Without alwaysHide the hidden copy stays active, so it must also stop taking touches.
    copy.interactable = copy.blocksTouches = isShown;
    if (alwaysHide) copy.Owner().SetActive(isShown);
}

void ChangeView::OnUpdate() {
    if (orient() == orientStart) return;
    Open();
    for (ShopView* page : shopViews) page->ChangeMonsterView();
    orientStart = orient();
}
