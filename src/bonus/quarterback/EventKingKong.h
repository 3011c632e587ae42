#pragma once

#include "bonus/quarterback/QuarterbackObject.h"
#include "bonus/relays/MemberRelay.h"

/// The quarterback's relay. Its trigger area sees what it is about to hit.
class EventKingKong : public MemberRelay {
private:
    void Sense(Met kind, engine::Object& /*other*/) override {
        if (kind == Met::Other || kind == Met::Ground) return;
        if (auto* quarterbackObject = dynamic_cast<QuarterbackObject*>(member)) quarterbackObject->Charge();
    }
};
