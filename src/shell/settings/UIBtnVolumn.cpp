/*
 * Keeps an icon in step with a saved sound switch. Both the refresh and the click end in `Apply`,
 * which sets the icon and the switch together.
 */
#include "shell/settings/UIBtnVolumn.h"

#include "engine/audio/UiSound.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/settings/SoundSwitch.h"

void UIBtnVolumn::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("onMode", &UIBtnVolumn::onMode).Field("offMode", &UIBtnVolumn::offMode);
    type.Field("isBGM", &UIBtnVolumn::isBGM).Field("avatar", &UIBtnVolumn::avatar);
    type.Handler("HandleSound", &UIBtnVolumn::HandleSound);
}

void UIBtnVolumn::UpdateBtn() {
    Apply(SoundSwitch::IsOn(isBGM));
}

void UIBtnVolumn::HandleSound() {
    // The click negates the saved switch, not the icon, so a stale icon cannot mislead it.
    Apply(!SoundSwitch::IsOn(isBGM));
    // Played last, so the click sounds under the new setting.
    engine::UiSound::Play("buttonClick");
}

void UIBtnVolumn::Apply(bool on) {
    avatar->picture = on ? onMode : offMode;
    SoundSwitch::Set(isBGM, on);
}
