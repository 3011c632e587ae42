/*
 * Gives the engine tests a component that records the calls it receives, and a fixture that reads
 * them. All probes append to one shared list, so the order of calls between objects is kept too.
 * The fixture's Taken returns that list and leaves it empty, so each check sees only what came
 * since the last one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "support/AppTest.h"

using Calls = std::vector<std::string>;

/// Writes down each call that it gets, as "<object> <call>".
class Probe : public engine::Component {
public:
    engine::Object* target = nullptr;
    std::vector<int> numbers;
    engine::BindableEvent onPoke;
    // Off by default, so that only app, contact and trigger calls and explicit notes are recorded.
    // With it on, the lifecycle and frame callbacks are noted too.
    bool notesFrames = false;
    /// Runs after each note.
    std::function<void(const std::string& call)> react;

    // Registers the fields and handlers by name, which is how a clip's event called "Ping" finds
    // its method.
    static void Describe(engine::TypeInfo& type) {
        Component::Describe(type);
        type.Field("target", &Probe::target).Field("numbers", &Probe::numbers).Field("onPoke", &Probe::onPoke);
        type.Field("notesFrames", &Probe::notesFrames).Handler("Note", &Probe::Note).Handler("Ping", &Probe::Ping);
    }

    void Note(const std::string& call) {
        // Written down before react runs, so the note stands even if react switches this object
        // off.
        engine::Shared<Calls>().push_back(Owner().name + " " + call);
        if (react) react(call);
    }
    void Ping() { Note("ping"); }

private:
    void NoteFrame(const std::string& call) {
        if (notesFrames) Note(call);
    }
    void OnCreate() override { NoteFrame("create"); }
    void OnEnable() override { NoteFrame("enable"); }
    void Start() override { NoteFrame("start"); }
    void Update() override { NoteFrame("update"); }
    void LateUpdate() override { NoteFrame("late"); }
    void OnDisable() override { NoteFrame("disable"); }
    void OnDestroy() override { NoteFrame("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
    void OnContactBegin(const engine::Contact& contact) override { Note("begin " + contact.other.Tag()); }
    void OnContactEnd(const engine::Contact& contact) override { Note("end " + contact.other.Tag()); }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter " + other.Tag()); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit " + other.Tag()); }
};

class EngineTest : public AppTest {
protected:
    // Runs before the members of a derived fixture are made, so those can already create objects
    // with a Probe.
    EngineTest() { engine::Shared<engine::Registry>().Add<Probe>(); }

    /// The calls since the last time that this was asked.
    static Calls Taken() { return std::exchange(engine::Shared<Calls>(), {}); }
};
