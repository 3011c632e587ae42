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
    type.Field("itemsFortune", &Self::itemsFortune);
}

void FortuneDialog::OnCreate() {
    const Object& root = *Owner().Parent();
    LuckySpin* luckySpin = &root.Require<LuckySpin>();
    auto& spinBtn = Owner().At<Button>("Midbar/btn_spin");
    const LuckySpin::Wheel wheel{&spinBtn, btnActive, btnInactive, &Owner().At("Midbar/circle_group/circleFortune")};

    spinBtn.onClick.Add(luckySpin, [luckySpin, wheel] { luckySpin->Spin(wheel); });
    spinBtn.Owner().At<Text>("group/lblPrice").text = "WATCH ADS";
    Owner().At("TopBar/LeftBar").GetInChildren<Button>()->onClick.Add(luckySpin, &LuckySpin::PlaySoundBG);
    root.Require<FortuneContent>().InitItemFortune(itemsFortune);
}
