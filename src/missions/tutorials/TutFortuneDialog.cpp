/*
 * Ties the wheel tutorial's two press steps to their events and buttons, and prepares the wheel
 * between them. Cost and outcome are set once the gem button's step has passed.
 */
#include "missions/tutorials/TutFortuneDialog.h"

#include "foundation/statistics/LifetimeRecords.h"
#include "missions/fortune/LuckySpin.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/ShopView.h"
#include "shop/UIShop.h"

using namespace engine;

void TutFortuneDialog::MarkDone(PlayerData& player) const {
    player.allowShowTutFortune = true;
}

Event<>& TutFortune1::Hook() const {
    return ShopView::OnPressDiamond();
}

const Object* TutFortune1::Target() const {
    return uiShop().GetDiamondObject;
}

// PressStep calls this before GoOnFrom, so the wheel is ready by the time the next step is
// entered.
void TutFortune1::OnPassed() {
    auto& wheel = DialogManager::Instance()->Find<LuckySpin>(DialogIndex::Fortune);
    wheel.SetCost(0);
    wheel.SetPredictReward(0);
}

Event<>& TutFortune3::Hook() const {
    return LuckySpin::OnPressBtnBuy();
}

const Object* TutFortune3::Target() const {
    return DialogManager::Instance()->Find<FortuneContent>(DialogIndex::Fortune).spinObjectBtn;
}
