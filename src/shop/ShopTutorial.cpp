/*
 * Gates the shop's tutorial hooks on the tutorial state that the main menu reports.
 */
#include "shop/ShopTutorial.h"

#include "shell/views/MainMenuView.h"

bool ShopTutorial::IsGuiding() {
    const MainMenuView* menu = MainMenuView::Instance();
    return menu->IsHaveTut() && menu->IsVisibleDialogTut();
}

void ShopTutorial::Notify(const engine::Event<>& hook) {
    if (IsGuiding()) hook.Invoke();
}
