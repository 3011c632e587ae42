#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// The older menu's notice of a completed quest. It only makes its text reachable.
class NotiFyQuestComplete : public engine::Component {
public:
    engine::Text* contentQuest = nullptr;

    static void Describe(engine::TypeInfo& type);
    /// The one created last, or null.
    static NotiFyQuestComplete* instance();

private:
    void OnCreate() override;
};
