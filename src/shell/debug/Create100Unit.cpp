/*
 * Puts 100 copies of the first template under its own object at start, each at local (1, 1) and
 * without rotation, so that they all overlap; monster1 must be set.
 */
#include "shell/debug/Create100Unit.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

using namespace engine;

void Create100Unit::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("monster1", &Create100Unit::monster1).Field("monster2", &Create100Unit::monster2);
    type.Field("monster3", &Create100Unit::monster3);
}

void Create100Unit::Start() {
    constexpr int UNITS = 100;
    for (int i = 0; i < UNITS; ++i) {
        Object& monster = monster1->Instantiate(&Owner());
        monster.SetLocalPosition(Vec2{1});
        monster.rotation = 0;
    }
}
