/*
 * Slides a knob between two mirrored places and applies the matching sound switch. A click sets
 * the direction first and starts a tween, and its end goes through `SetToggle`, which the start
 * and a change of width use as well.
 */
#include "shell/settings/UIToogleController.h"

#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/audio/SFXManager.h"
#include "shell/settings/SoundSwitch.h"

using namespace engine;

void UIToogleController::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = UIToogleController;
    type.Field("isBGM", &Self::isBGM).Field("controlOffsetX", &Self::controlOffsetX);
    type.Field("toggleOnSprite", &Self::toggleOnSprite).Field("toggleOffSprite", &Self::toggleOffSprite);
    type.Field("animatedDuration", &Self::animatedDuration);
}

void UIToogleController::Start() {
    onSoundLbl = &Owner().At("lblOn");
    offSoundLbl = &Owner().At("lblOFF");
    // The knob is looked up with `Find` and may be missing, and the methods that use it check for
    // that first.
    controlCursor = Owner().Find("control");
    prevWidth = Owner().LocalRect().Width();
    AdjustToggle();
    BindableEvent& click = Owner().Require<Button>().onClick;
    // Clears earlier listeners, so one click cannot flip the switch twice.
    click.RemoveAllListeners();
    click.Add(this, &UIToogleController::OnSwitchToggle);
}

void UIToogleController::Update() {
    // The knob's place depends on the width, so a new layout must place it again. The exchange
    // stores the new width while it compares the old one.
    if (const float width = Owner().LocalRect().Width(); std::exchange(prevWidth, width) != width)
        SetToggle(currentDirect);
}

void UIToogleController::AdjustToggle() {
    SetToggle(SoundSwitch::IsOn(isBGM));
}

void UIToogleController::SetToggle(bool isON) {
    // The direction is kept even without a knob, but then nothing is shown or applied.
    currentDirect = isON;
    if (!controlCursor) return;
    controlCursor->position.x = KnobX(isON);
    onSoundLbl->SetActive(isON);
    offSoundLbl->SetActive(!isON);
    Owner().Require<Image>().picture = isON ? toggleOnSprite : toggleOffSprite;
    SoundSwitch::Set(isBGM, isON);
}

void UIToogleController::OnSwitchToggle() {
    // The knob is tested first: without one the flag must stay clear, as the end of a slide is
    // what resets it.
    if (!controlCursor || std::exchange(isDoingSwitch, true)) return;
    currentDirect = !currentDirect;
    const auto place = [this](float x) { controlCursor->position.x = std::round(x); };
    Tween::Value(this, controlCursor->position.x, KnobX(currentDirect), animatedDuration, place)
        .SetEase(Ease::InOutBack)
        .OnComplete([this] {
            isDoingSwitch = false;
            SetToggle(currentDirect);
            // Comes after `SetToggle`, so the sounds are already on when it plays.
            if (currentDirect && !isBGM) SFXManager::Instance()->PlaySound(TypeSound::Sound_Status_On_BG);
        });
}

float UIToogleController::KnobX(bool isON) const {
    // With a width of 200, a knob of 60 and an offset of 5, the knob rests at 65 for on and at -65
    // for off.
    const float reach = (Owner().LocalRect().Width() - controlCursor->LocalRect().Width()) / 2 - controlOffsetX;
    return isON ? reach : -reach;
}
