/*
 * Puts each new notice into a shared slot as it is created, replacing the one before, so that
 * other code can reach its text.
 */
#include "shell/dialogs/NotiFyQuestComplete.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/core/Persistent.h"

void NotiFyQuestComplete::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("contentQuest", &NotiFyQuestComplete::contentQuest);
}

NotiFyQuestComplete* NotiFyQuestComplete::instance() {
    return InstanceSlot<NotiFyQuestComplete>();
}

void NotiFyQuestComplete::OnCreate() {
    InstanceSlot<NotiFyQuestComplete>() = this;
}
