#include "shell/WidgetComponents.h"

#include "engine/scene/Registry.h"
#include "shell/camera/ChangeView.h"
#include "shell/debug/DebugLayer.h"
#include "shell/debug/UIPanelTestInfo.h"
#include "shell/effects/AnimationFxManager.h"
#include "shell/effects/DamageHintMgr.h"
#include "shell/widgets/HorizontalScrollSnapRandom.h"
#include "shell/widgets/Rotate.h"
#include "shell/widgets/TabController.h"
#include "shell/widgets/TabGroup.h"

void AddWidgetComponents(engine::Registry& registry) {
    registry.Add<HorizontalScrollSnapRandom, TabController, TabGroup>();
    registry.Add<ResolutionManager, ChangeView>();
    registry.Add<AnimationFxManager, DamageHintMgr, DamageInfo, DebugLayer, Rotate, UIPanelTestInfo>();
}
