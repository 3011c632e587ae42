#pragma once

#include "engine/scene/Component.h"

/// Beside the chest's animator: it brings up the item and its buttons when the lid is off.
class EventChest : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void OpenChest();

private:
    engine::Object* btnOpen = nullptr;
    engine::Object* btnClaimX2 = nullptr;
    engine::Object* btnClaim = nullptr;
    engine::Object* iconItem = nullptr;
};
