/*
 * Offers the player's starter items before a run and takes the chosen ones along. Each showing of
 * the parent view calls ShowStock, which refills the layouts from the stock and drops the earlier
 * selection. EnterGameWithBuff then uses the selection of activeBuffLayout, saves and starts the
 * run.
 */
#include "shop/buffs/UIBuff.h"

#include <numeric>

#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "run/Gameplay.h"
#include "shell/views/ViewManager.h"
#include "shop/buffs/UIBuffLayout.h"

using namespace engine;

void UIBuff::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("buffSprites", &UIBuff::buffSprites).Field("activeBuffLayout", &UIBuff::activeBuffLayout);
    type.Field("btnPlay", &UIBuff::btnPlay).Handler("EnterGameWithBuff", &UIBuff::EnterGameWithBuff);
}

void UIBuff::OnCreate() {
    thisObject = &Owner();
    layoutList = Owner().GetAllInChildren<UIBuffLayout>();
    if (auto* view = Owner().GetInParent<UIElement>()) view->onShowStart.Add(this, &UIBuff::ShowStock);
}

void UIBuff::ShowStock() {
    std::vector<int> ids(buffSprites.size());
    // Item ids are simply the positions in buffSprites: 5 pictures give the ids 0 to 4.
    std::iota(ids.begin(), ids.end(), 0);
    for (UIBuffLayout* layout : layoutList) layout->InitItem(ids, buffSprites);

    const std::vector<int>& stock = LocalPlayerProfile::Instance()->gameData().consumeObjects();
    thisObject->SetActive(std::ranges::any_of(ids, [&](int id) { return stock[id] > 0; }));
}

void UIBuff::EnterGameWithBuff() {
    Gameplay* run = Gameplay::Instance();
    for (const int id : activeBuffLayout->SelectedBuff()) run->OnUseComsumeObject(id);
    // Saved after the items are used and before the run starts, so that the stored data includes
    // their use.
    LocalPlayerProfile::Instance()->SaveCommonData(false);
    Store::Save();
    ViewManager::Instance()->SwitchView(ViewIndex::InGame);
    run->PlayGame();
}
