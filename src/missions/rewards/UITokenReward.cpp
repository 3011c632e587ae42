/*
 * Shows a reward in gold or gems and pays it once. Each `InitReward` boils its source down to a
 * `Pending`, which `Prepare` displays and enters with `UnclaimedRewards`, along with a claim for
 * the case of a quit. `Claim` hides the dialog, takes the debt back and pays only if there was
 * one, so a repeated press still calls the handlers but adds nothing. `m_pending` outlives the
 * payment, and a new showing owes it again. Which of the two button bars is active records whether
 * the amount has been doubled.
 */
#include "missions/rewards/UITokenReward.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "foundation/core/Persistent.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/util/NumberText.h"
#include "missions/daily/Mission.h"
#include "missions/rewards/DailyGiftManager.h"
#include "missions/rewards/DailyGiftObj.h"
#include "missions/rewards/UnclaimedRewards.h"
#include "missions/targets/MissionInfo.h"
#include "shell/BackBtnManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/Checkout.h"

using namespace engine;

namespace {

constexpr int AD_FACTOR = 2;
constexpr float LIGHT_TURN_SECONDS = 7.5F;
constexpr float POP_SECONDS = 0.7F;

}  // namespace

void UITokenReward::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = UITokenReward;
    type.Handler("Claim", &Self::Claim).Handler("ClaimX2", &Self::ClaimX2).Handler("Celebrate", &Self::Celebrate);
    type.Handler("WatchAdsAndGetReward", &Self::WatchAdsAndGetReward);
}

UITokenReward* UITokenReward::Instance() {
    return InstanceSlot<UITokenReward>();
}

void UITokenReward::OnCreate() {
    InstanceSlot<UITokenReward>() = this;
    InitUI();
}

void UITokenReward::InitUI() {
    const Object& circle = Owner().At("panel/CircleImg");
    lblTokenReward = &circle.At<Text>("award/lblValue");
    gemImg = &circle.At("award/GEM_IMG");
    goldImg = &circle.At("award/Gold_IMG");
    botBar = &circle.At("BotBar");
    botBarBeforeReward = &circle.At("BotBar_Before_Claim_X2");
    lightObject = &Owner().At("panel/Frame/Light");
    // Linear, so that each round runs into the next without a change of speed.
    Tween::Rotate(*lightObject, 360, LIGHT_TURN_SECONDS).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    // A second showing offers the same reward again; a take in the frame of the showing has hidden it already.
    UIElement& element = Owner().Require<UIElement>();
    element.onShowStart.Add(this, [this, &element] {
        if (element.IsVisible()) Owe();
    });
}

void UITokenReward::InitReward(const FortuneReward& prize) {
    Prepare({Source::Plain, prize.typeFortune, prize.reward});
}

void UITokenReward::InitReward(const DailyGiftObj& gift) {
    Prepare({Source::DailyGift, gift.typeGift, gift.giftValue});
}

void UITokenReward::InitReward(const Mission& mission) {
    // Any other value of `typeReward` counts as gold.
    const bool inGems = mission.typeReward == Mission::REWARD_GEMS;
    Prepare({Source::Plain, inGems ? TypeFortuneReward::Gem : TypeFortuneReward::Gold, mission.reward});
}

void UITokenReward::InitReward(const MissionInfo& mission) {
    Prepare({Source::Plain, mission.typeReward, mission.reward});
}

void UITokenReward::InitReward(int gem) {
    Prepare({Source::Rating, TypeFortuneReward::Gem, gem});
    // `Prepare` has just entered a debt, so without gems to give it is withdrawn again. The dialog
    // can still be shown and closed, but a claim then pays nothing and skips the steps that follow
    // a rating.
    if (gem > 0) return;
    m_pending.reset();
    UnclaimedRewards::Instance()->Take(*this);
}

void UITokenReward::Prepare(const Pending& pending) {
    // Must be set back for every new reward: `ClaimShown` reads the factor off the active bar, and
    // one left over from a doubled reward would pay this one twice over.
    StatusBotBar(true);
    m_pending = pending;
    // A chest leaves both icons as they are, and `Pay` adds neither gold nor gems for it.
    if (pending.kind != TypeFortuneReward::FortuneChest) {
        goldImg->SetActive(pending.kind == TypeFortuneReward::Gold);
        gemImg->SetActive(pending.kind == TypeFortuneReward::Gem);
    }
    lblTokenReward->text = FormatN0(pending.amount);
    Owe();
}

void UITokenReward::Owe() {
    // The claim looks at the bars when it runs, not when it is entered, so a quit after the ad
    // pays the doubled amount. `Owe` replaces this dialog's earlier debt, so preparing and then
    // showing leaves a single one.
    if (m_pending) UnclaimedRewards::Instance()->Owe(*this, [this] { ClaimShown(); });
}

void UITokenReward::Celebrate() {
    UiSound::Play("sfxReward");
    // The parent holds the icons as well as the number, so they pop up together. A pop still
    // running is stopped first, as two would pull at the same scale.
    Object& award = *lblTokenReward->Owner().Parent();
    Tween::StopAll(&award);
    award.scale = Vec2{0};
    Tween::Scale(award, 1, POP_SECONDS).SetEase(Ease::OutElastic).OnRealTime();
    for (ParticleEmitter* emitter : Owner().GetAllInChildren<ParticleEmitter>()) emitter->Play();
}

void UITokenReward::StatusBotBar(bool isStatus) {
    botBar->SetActive(isStatus);
    botBarBeforeReward->SetActive(!isStatus);
}

// The factor only decides between claiming at once and showing an ad. A rewarded ad pays nothing
// yet: it switches the bars and the number, and the reward stays owed until it is claimed. Without
// the reward everything stays as it was, and the player can still take the single amount.
void UITokenReward::WatchAdsAndGetReward(int factor) {
    if (factor <= 1) {
        Claim(factor);
        return;
    }
    UiSound::Play("sfxPurchase");
    Checkout::WatchAd([this](bool rewarded) {
        if (!rewarded) return;
        StatusBotBar(false);
        ChangeReward();
        Celebrate();
    });
}

void UITokenReward::ChangeReward() {
    // A pending 150 is shown as 300, but `m_pending` keeps 150, because the claim applies its own
    // factor.
    if (m_pending) lblTokenReward->text = FormatN0(std::int64_t{AD_FACTOR} * m_pending->amount);
}

void UITokenReward::ClaimX2() {
    Claim(AD_FACTOR);
}

void UITokenReward::ClaimShown() {
    Claim(botBarBeforeReward->IsActiveSelf() ? AD_FACTOR : 1);
}

void UITokenReward::Claim(int factor) {
    UiSound::Play("sfxClaim");
    DialogManager::Instance()->HideDialog(DialogIndex::Reward, true);
    // `m_pending` is still filled after a payment, so it is `Take` that stops a second one: it
    // answers true once, then false until `Owe` runs again.
    if (m_pending && UnclaimedRewards::Instance()->Take(*this)) Pay(*m_pending, factor);
    // Comes after the payment, so that the handlers find the new balance.
    callback.Invoke();
}

void UITokenReward::OweUnseen(Component& owner, std::function<FortuneReward()> prize) {
    // Holding `owner` by reference works because a debt's claim is run only while its owner still
    // exists. The prize is asked for when the claim runs, and only if the debt is still there.
    UnclaimedRewards::Instance()->Owe(owner, [&owner, prize = std::move(prize)] {
        if (!UnclaimedRewards::Instance()->Take(owner)) return;
        const FortuneReward paid = prize();
        Pay({Source::Plain, paid.typeFortune, paid.reward}, 1);
    });
}

void UITokenReward::Pay(const Pending& pending, int factor) {
    BackBtnManager::Instance()->canBackBtn = true;
    UserData& user = LocalPlayerProfile::Instance()->gameData();
    // With 1,000 gold, a pending 150 and a factor of 2 the player ends up with 1,300.
    if (pending.kind == TypeFortuneReward::Gold) user.SetGold(user.gold() + factor * pending.amount);
    if (pending.kind == TypeFortuneReward::Gem) user.SetGem(user.gem() + factor * pending.amount);
    LocalPlayerProfile::Instance()->SaveCommonData(false);

    if (pending.source == Source::DailyGift) DailyGiftManager::Instance()->CloseDailyGift();
    if (pending.source == Source::Rating) {
        user.SetIsRate(true);
        DialogManager::Instance()->HideDialog(DialogIndex::Rating);
    }
}
