#pragma once

#include "engine/scene/Component.h"

/// The settings dialog: the two sound switches. The coin boost's status is hidden while it is open.
class UISetting : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void InitUI();
    void BackBtn();

private:
    void Start() override;
};
