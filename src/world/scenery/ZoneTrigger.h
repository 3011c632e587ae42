#pragma once

#include "engine/scene/Component.h"

/// A trigger area of the zone-change scenery. It fires for the first runner that enters it, once for each arming.
class ZoneTrigger : public engine::Component {
public:
    void ResetTrigger();

private:
    virtual void Fire() = 0;
    void OnTriggerEnter(engine::Collider& other) override;

    bool m_hasTriggerOnce = false;
};

/// Raises the run's speed.
class TriggerChangeSpeed : public ZoneTrigger {
public:
    /// How often it has fired since the scene began.
    int count = 0;

private:
    void Fire() override;
};

/// Fades the backdrop to the theme's next colour.
class TriggerChangeTheme : public ZoneTrigger {
private:
    void Fire() override;
};
