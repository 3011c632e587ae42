#include "shell/WidgetComponents.h"

#include "engine/scene/Registry.h"
#include "shell/camera/ChangeView.h"
#include "shell/widgets/TabController.h"
#include "shell/widgets/TabGroup.h"

void AddWidgetComponents(engine::Registry& registry) {
    registry.Add<TabController, TabGroup>();
    registry.Add<ResolutionManager, ChangeView>();
}
