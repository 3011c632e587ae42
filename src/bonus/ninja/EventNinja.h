#pragma once

#include "bonus/relays/MemberRelay.h"

/// The ninja's relay. Its trigger area is the reach of the sword.
class EventNinja : public MemberRelay {
public:
    static void Describe(engine::TypeInfo& type);

    /// The end of a death clip.
    void DieDone();

private:
    void Sense(Met kind, engine::Object& other) override;
};
