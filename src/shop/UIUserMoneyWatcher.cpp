/*
 * Shows one balance in a label by polling it: Update compares it with the amount last shown and
 * starts a pulse when they differ. The label swells, takes the new number at the height and
 * shrinks back. While it swells, isDoingMoneyAnim holds back further pulses, so changes in that
 * time share one.
 */
#include "shop/UIUserMoneyWatcher.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/util/NumberText.h"

using namespace engine;

namespace {

constexpr float PULSE_SCALE = 1.3F;
constexpr float HALF_PULSE_SECONDS = 0.25F;

}  // namespace

void UIUserMoneyWatcher::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = UIUserMoneyWatcher;
    type.Choice("watchForCurrency", &Self::watchForCurrency, {"GOLD", "TOKEN"});
    type.Field("lblMoney", &Self::lblMoney).Field("modifiedMoneyEfx", &Self::modifiedMoneyEfx);
}

void UIUserMoneyWatcher::OnCreate() {
    if (!lblMoney) lblMoney = &Owner().Require<Text>();
}

void UIUserMoneyWatcher::CheckMoney() {
    if (!isDoingMoneyAnim && Balance() != prevUserMoney) DoingMoneyAnim();
}

void UIUserMoneyWatcher::DoingMoneyAnim() {
    isDoingMoneyAnim = true;
    Object& label = lblMoney->Owner();
    Tween::Scale(label, PULSE_SCALE, HALF_PULSE_SECONDS).OnComplete([this, &label, start = label.scale] {
        ShowBalance();
        if (watchForCurrency == Currency::TOKEN) {
            // The swell played backwards: the reverse of its ease, to where it began.
            Tween::To(&label, label.scale, start, HALF_PULSE_SECONDS).SetEase(Ease::InQuad).OnComplete([&label] {
                // Ends at 1 even if the pulse began at another scale: from 1.1 the label goes to
                // 1.3, back to 1.1 and then to 1.
                Tween::Scale(label, 1, HALF_PULSE_SECONDS);
            });
        } else {
            Tween::Scale(label, 1, HALF_PULSE_SECONDS);
        }
        // Cleared at the height and not after the shrinking, so a change during the shrinking
        // starts the next pulse.
        isDoingMoneyAnim = false;
    });
}

int UIUserMoneyWatcher::Balance() const {
    const UserData& player = LocalPlayerProfile::Instance()->gameData();
    return watchForCurrency == Currency::TOKEN ? player.gem() : player.gold();
}

void UIUserMoneyWatcher::ShowBalance() {
    prevUserMoney = Balance();
    lblMoney->text = FormatN0(prevUserMoney);
}
