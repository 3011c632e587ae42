#pragma once

#include "bonus/relays/MemberRelay.h"

/// The relay of the plain zombie and the balloon.
class EventMonster : public MemberRelay {
public:
    static void Describe(engine::TypeInfo& type);

    void InitAppear() override;
    void AppearFinish() override;
    void SpeedNormal() override;
    /// The end of a death clip.
    void OnDieDone();

private:
    bool isNotRun = false;
    bool isMonsterInShop = false;
};
