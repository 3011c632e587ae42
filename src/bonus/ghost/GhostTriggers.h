#pragma once

// The small components on a ghost and on its flames.

#include "bonus/forms/Flame.h"

/// The head's radar: it breathes at humans and, with upgrades, at bombs and parked vehicles.
class Ghost_Radar_Trigger : public TagSensor {
private:
    void Sense(Met kind, engine::Object& other) override;
};

/// Answers the event of the ghost's clips.
class Ghost_Normal_Trigger : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void EventDie();
};

/// The cold flame. It hangs under a ghost for half a second and acts in that one's name.
class Ghost_Trigger : public Flame {
private:
    void OnEnable() override;
    void Sense(Met kind, engine::Object& other) override;
    engine::Routine BurnOut();
};

/// A gust that freezes bombs and removes racing vehicles at any level.
class Ghost_LV24_Blow : public TagSensor {
private:
    void Sense(Met kind, engine::Object& other) override;
};
