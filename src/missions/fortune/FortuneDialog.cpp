/*
 * Finds the wheel's widgets on creation and wires its buttons to the `LuckySpin` of the parent
 * object, which must also carry a `FortuneContent`. The spin itself is left to `LuckySpin`.
 */
#include "missions/fortune/FortuneDialog.h"

#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/fortune/LuckySpin.h"

using namespace engine;

void FortuneDialog::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = FortuneDialog;
    type.Field("btnActive", &Self::btnActive).Field("btnInactive", &Self::btnInactive);
    type.Field("itemsFortune", &Self::itemsFortune).Field("circleSynchro", &Self::circleSynchro);
}

void FortuneDialog::OnCreate() {
    const Object& root = *Owner().Parent();
    luckySpin = &root.Require<LuckySpin>();
    fortuneContent = &root.Require<FortuneContent>();
    circle = &Owner().At("Midbar/circle_group/circleFortune");
    spinBtn = &Owner().At<Button>("Midbar/btn_spin");
    costText = &spinBtn->Owner().At<Text>("group/lblPrice");
    backBtn = Owner().At("TopBar/LeftBar").GetInChildren<Button>();

    // The bundle of widgets is put together at each press, from the members as they are then, so
    // `LuckySpin` needs no pointers to this layout between spins.
    spinBtn->onClick.Add(this, [this] { luckySpin->Spin({spinBtn, btnActive, btnInactive, circle, circleSynchro}); });
    backBtn->onClick.Add(luckySpin, &LuckySpin::PlaySoundBG);
    costText->text = "WATCH ADS";
    fortuneContent->InitItemFortune(itemsFortune);
}
