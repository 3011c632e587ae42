#include "shell/WidgetComponents.h"

#include "engine/scene/Registry.h"
#include "shell/camera/ChangeView.h"
#include "shell/widgets/HorizontalScrollSnapRandom.h"
#include "shell/widgets/TabController.h"
#include "shell/widgets/TabGroup.h"

void AddWidgetComponents(engine::Registry& registry) {
    registry.Add<HorizontalScrollSnapRandom, TabController, TabGroup>();
    registry.Add<ResolutionManager, ChangeView>();
}
