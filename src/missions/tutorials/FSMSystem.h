#pragma once

#include <vector>

#include "missions/tutorials/FSMState.h"

/// A state machine that passes the frame's calls on to its current state. A change of state takes effect at once, also
/// when a state makes it.
class FSMSystem : public engine::Component {
public:
    /// The first state that is added is entered.
    void AddState(FSMState* state);
    void AddState(FSMState* state, const std::any& data);
    /// Leaves the current state, even for itself, and enters this one. It need not have been added.
    void GotoState(FSMState* state);
    void GotoState(FSMState* state, const std::any& data);

    /// Null until one has been entered.
    FSMState* CurrentState() const { return currentState; }

protected:
    // The machine's own share of each call; it comes before that of the state.
    virtual void OnSystemOnAwake() {}
    virtual void OnSystemOnEnable() {}
    virtual void OnSystemStart() {}
    virtual void OnSystemUpdate() {}
    virtual void OnSystemLateUpdate() {}
    virtual void OnSystemFixedUpdate() {}

private:
    void OnCreate() final { OnSystemOnAwake(); }
    void OnEnable() final { OnSystemOnEnable(); }
    void Start() final { OnSystemStart(); }
    void Update() final;
    void LateUpdate() final;
    void FixedUpdate() final;

    std::vector<FSMState*> fSMStates;
    FSMState* currentState = nullptr;
};
