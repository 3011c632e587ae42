#pragma once

// The small components on a gold zombie.

#include "bonus/relays/MemberRelay.h"

/// The gold zombie's relay; its clips have only the common events.
class EventMidas : public MemberRelay {};

/// Lets the foremost gold zombie reach out a moment before it gets to a human or a bomb.
class TriggerMidas : public TagSensor {
private:
    void Sense(Met kind, engine::Object& other) override;
};

/// The radar: it turns obstacles into gold before they are reached, without a flash or a coin of its own.
class Goldz_Lv0_Trigger : public TagSensor {
private:
    void Sense(Met kind, engine::Object& other) override;
};
