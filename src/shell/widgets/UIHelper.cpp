/*
 * Provides one persistent helper object and builds objects from templates looked up by class name.
 */
#include "shell/widgets/UIHelper.h"

#include "engine/scene/Template.h"
#include "foundation/core/Persistent.h"

using namespace engine;

UIHelper* UIHelper::Instance() {
    Weak<UIHelper>& instance = InstanceSlot<UIHelper>();
    // Also makes a new one when the earlier instance is gone.
    if (!instance) instance = &CreatePersistent<UIHelper>("UIHelper");
    return instance;
}

Object* UIHelper::NewObject(const std::string& className, Object* parent) {
    const Template* prefab = Template::Find("prefabs/" + className);
    if (!prefab) return nullptr;
    Object& object = prefab->Instantiate(parent);
    // Overrides whatever scale, position and active state the template carries.
    object.scale = Vec2{1};
    object.position = Vec2{0};
    object.SetActive(true);
    return &object;
}
