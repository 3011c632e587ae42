/*
 * Keeps one current state and hands it the frame's calls, each after the machine's own share. The
 * first state added is entered at once, while later ones are only stored until GotoState picks
 * them.
 */
#include "missions/tutorials/FSMSystem.h"

void FSMSystem::AddState(FSMState* state) {
    fSMStates.push_back(state);
    if (fSMStates.size() > 1) return;
    currentState = state;
    state->OnEnter();
}

void FSMSystem::AddState(FSMState* state, const std::any& data) {
    fSMStates.push_back(state);
    if (fSMStates.size() > 1) return;
    currentState = state;
    state->OnEnter(data);
}

void FSMSystem::GotoState(FSMState* state) {
    if (currentState) currentState->OnExit();
    // The pointer moves before OnEnter runs, so a state may switch again from there and is then
    // itself left properly.
    currentState = state;
    state->OnEnter();
}

void FSMSystem::GotoState(FSMState* state, const std::any& data) {
    if (currentState) currentState->OnExit();
    currentState = state;
    state->OnEnter(data);
}

void FSMSystem::Update() {
    OnSystemUpdate();
    if (currentState) currentState->OnUpdate();
}

void FSMSystem::LateUpdate() {
    OnSystemLateUpdate();
    if (currentState) currentState->OnLateUpdate();
}

void FSMSystem::FixedUpdate() {
    OnSystemFixedUpdate();
    if (currentState) currentState->OnFixedUpdate();
}
