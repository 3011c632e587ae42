#pragma once

#include "run/Gameplay.h"
#include "run/horde/ZombieController.h"

/// A horde in the plain formation whose members are of a form's own class, and arrive in silence.
template <class Member>
class FormController : public ZombieController {
protected:
    Member* TakeMember() override { return Gameplay::Instance()->SpawnGameObject<Member>(); }
    bool ArrivalsAreHeard() const override { return false; }
};
