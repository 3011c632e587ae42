/*
 * Runs one showing of a chest: a weighted draw settles the item while the lid is still shut,
 * opening only plays a sound and a clip, and claiming adds one or two of the item to the player's
 * consumables, saves, and flies the pictures out before the dialog hides. `InitUI` must have found
 * the widgets before `InitGiftPack` resets the state for a showing. `randomPrizeIdx` ties the
 * steps together, as one index names the weight, the picture and the consumable. `m_granted` turns
 * away every claim after the first grant until the next `InitGiftPack`.
 */
#include "missions/rewards/UIChest.h"

#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/audio/UiSound.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "missions/Draws.h"
#include "shell/BackBtnManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/Checkout.h"

using namespace engine;

namespace {

constexpr AnimKey OPEN = "Open";
constexpr float FLIGHT_SECONDS = 1;
constexpr float FLIGHT_DROP = 200;
/// What each of two items flies sideways beyond its own width.
constexpr float FLIGHT_GAP = 50;

}  // namespace

void UIChest::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = UIChest;
    type.Field("buffSprites", &Self::buffSprites).Field("buffSprite", &Self::buffSprite);
    type.Field("RatioPrizeList", &Self::RatioPrizeList);
    type.Handler("InitUI", &Self::InitUI).Handler("InitGiftPack", &Self::InitGiftPack);
    type.Handler("OpenState", &Self::OpenState).Handler("ClaimBoost", &Self::ClaimBoost);
}

void UIChest::Start() {
    // Turns the weights into running sums for the draw: five weights of 20 become 20, 40, 60, 80,
    // 100. The sums are all zero until this has run, so it must come before the first
    // `InitGiftPack`.
    std::partial_sum(RatioPrizeList.begin(), RatioPrizeList.end(), RatioPrizeSum.begin());
}

void UIChest::InitUI() {
    uiChest = &Owner().Require<UIElement>();
    buffRewardSprite1 = &Owner().At<Image>("buff1");
    buffRewardSprite2 = &Owner().At<Image>("buff2");
    const Object& bar = Owner().At("BotBar/TopBotBar");
    btnOpen = &bar.At("btnOpen");
    btnClaim = &bar.At("btnClaim");
    btnClaimX2 = &bar.At("btnClaim_x2");
    chest_open = &Owner().At<UIElement>("chest_open");
    aniChest = chest_open->Owner().GetInChildren<Animator>();
    buffSprite->Owner().SetActive(false);
}

void UIChest::InitGiftPack() {
    isOpen = m_granted = false;
    aniChest->SetBool(OPEN, false);
    chest_open->Show(true);

    randomPrizeIdx = DrawByRunningSums(RatioPrizeSum);
    for (Image* image : {buffSprite, buffRewardSprite1, buffRewardSprite2}) {
        image->picture = buffSprites[randomPrizeIdx];
        // `FlyOut` leaves the two reward pictures where their flight ended, so each showing puts
        // them back on `buffSprite`, which is never moved here.
        image->Owner().position = buffSprite->Owner().position;
        image->Owner().SetActive(false);
    }
    btnOpen->SetActive(true);
    ShowTakeButtons(false);
}

void UIChest::OpenState() {
    UiSound::Play("sfxOpenChest");
    aniChest->SetBool(OPEN, true);
    isOpen = true;
}

void UIChest::ShowTakeButtons(bool shown) const {
    btnClaim->SetActive(shown);
    btnClaimX2->SetActive(shown);
}

void UIChest::ClaimBoost(bool x2) {
    if (m_granted) return;
    // Hidden before the ad starts, so that these buttons cannot begin a second claim while its
    // answer is awaited; an ad without a reward brings them back.
    ShowTakeButtons(false);
    BackBtnManager::Instance()->canBackBtn = true;
    UiSound::Play(x2 ? "sfxPurchase" : "sfxClaim");
    if (!x2) {
        Grant(1);
        return;
    }
    Checkout::WatchAd([this](bool rewarded) {
        // A plain claim may have been granted while the ad was running; its answer must then
        // neither pay again nor bring the buttons back.
        if (m_granted) return;
        if (rewarded) {
            Grant(2);
        } else {
            ShowTakeButtons(true);
        }
    });
}

void UIChest::Grant(int count) {
    // Set before anything else, so that a handler of `callbackToMisManager` that claims again
    // finds the showing already granted.
    m_granted = true;
    LocalPlayerProfile::Instance()->gameData().consumeObjects()[randomPrizeIdx] += count;
    LocalPlayerProfile::Instance()->SaveCommonData(false);
    FlyOut(count);
    callbackToMisManager.Invoke();
}

void UIChest::FlyOut(int count) const {
    // The back key can take the item while the lid is still coming off; the clip must not bring the buttons up then.
    aniChest->SetBool(OPEN, false);
    btnOpen->SetActive(false);
    chest_open->Hide();
    buffSprite->Owner().SetActive(false);

    Object& first = buffRewardSprite1->Owner();
    Object& second = buffRewardSprite2->Owner();
    const Vec2 below = first.position - Vec2{0, FLIGHT_DROP};
    // Two items part to either side: with a picture 100 wide, each lands 150 from the middle and
    // 200 below. A single item has no sideways part and drops straight down.
    const Vec2 aside{count > 1 ? first.size.x + FLIGHT_GAP : 0, 0};
    first.SetActive(true);
    second.SetActive(count > 1);
    Tween::Move(second, below + aside, FLIGHT_SECONDS);
    // The first picture flies for either count, so its flight is the one that closes the dialog;
    // the second takes just as long.
    Tween::Move(first, below - aside, FLIGHT_SECONDS).OnComplete([this] {
        DialogManager::Instance()->HideDialog(uiChest, /*showInstantly=*/true);
    });
}
