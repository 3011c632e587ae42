#pragma once

#include <any>

#include "engine/scene/Component.h"

/// One state of an `FSMSystem`, which makes these calls while it is the current one.
class FSMState : public engine::Component {
public:
    virtual void OnEnter() {}
    virtual void OnEnter(const std::any& /*data*/) {}
    virtual void OnLateUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}
};
