/*
 * Hands the types of the widgets, cameras, effects, reward motions and debugging tools to the
 * registry in one call. As in the other shell list, nothing is created here: the lines only name
 * types, whose headers are included above.
 */
#include "shell/WidgetComponents.h"

#include "engine/scene/Registry.h"
#include "shell/camera/AspectRatioCamera.h"
#include "shell/camera/CameraCapture.h"
#include "shell/camera/CameraShake.h"
#include "shell/camera/ChangeView.h"
#include "shell/camera/ChangeViewGameplay.h"
#include "shell/debug/Create100Unit.h"
#include "shell/debug/DebugLayer.h"
#include "shell/debug/FPSDisplay.h"
#include "shell/debug/Test.h"
#include "shell/debug/TestAni.h"
#include "shell/debug/UIPanelTestInfo.h"
#include "shell/debug/ZoneDebugArea.h"
#include "shell/effects/AnimationFxManager.h"
#include "shell/effects/DamageHintMgr.h"
#include "shell/effects/DamageInfo.h"
#include "shell/rewardmotion/BundleRewardMovement.h"
#include "shell/rewardmotion/EventDefine.h"
#include "shell/rewardmotion/LightRotate.h"
#include "shell/widgets/AutoAlignTextIconGroup.h"
#include "shell/widgets/HorizontalScrollSnapRandom.h"
#include "shell/widgets/MAnim.h"
#include "shell/widgets/OpenHyperLink.h"
#include "shell/widgets/Rotate.h"
#include "shell/widgets/TabController.h"
#include "shell/widgets/TabGroup.h"

void AddWidgetComponents(engine::Registry& registry) {
    registry.Add<HorizontalScrollSnapRandom, TabController, TabGroup>();
    registry.Add<AutoAlignTextIconGroup, MAnim, OpenHyperLink, Rotate>();
    // ResolutionManager here, and PerlinShake and RandomShake below, have no include of their own
    // name. They come in through the other headers, so a header that matches no listed type, such
    // as CameraShake.h, may still be needed.
    registry.Add<ResolutionManager, ChangeView, ChangeViewGameplay>();
    registry.Add<AspectRatioCamera, CameraCapture, PerlinShake, RandomShake>();
    registry.Add<AnimationFxManager, DamageHintMgr, DamageInfo>();
    registry.Add<BundleRewardMovement, EventDefine, LightRotate>();
    // The debugging tools are added under no condition, like the rest.
    registry.Add<Create100Unit, DebugLayer, FPSDisplay, Test, TestAni, UIPanelTestInfo, ZoneDebugArea>();
}
