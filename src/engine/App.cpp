/*
 * Sets up the engine's shared state, plays frames in a fixed order and tears everything down
 * again. The constructor loads folders, settings, seed and component types before it publishes the
 * app as current. Frame feeds time, scenes and input to the components before drawing. SetFocused
 * and Quit send the callbacks and then save.
 */
#include "engine/App.h"

#include <random>

#include "engine/EngineComponents.h"
#include "engine/audio/Mixer.h"
#include "engine/core/ActionQueue.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Store.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UIElement.h"

namespace engine {
namespace {

App* s_current = nullptr;

}  // namespace

App::App(const AppOptions& options) {
    if (s_current) throw Error("there is an app already");
    // A constructor that throws gets no destructor call, so the shared state filled so far is
    // released here.
    try {
        Resources::SetFolder(options.resources);
        Settings::Load(options.settings);
        SaveFiles::SetFolder(options.dataFolder);
        Screen::SetSize(options.screenSize);
        Random::Seed(options.seed ? *options.seed : std::random_device()());
        if (options.virtualClock) Time::SetWallClock(*options.virtualClock);
        AddEngineComponents(Shared<Registry>());
    } catch (...) {
        detail::ReleaseShared();
        throw;
    }
    s_current = this;
}

App::~App() {
    // An exception must not leave a destructor, since that would end the program; it is logged and
    // the clean-up below still runs.
    try {
        Quit();
        World::DestroyAll();
    } catch (const std::exception& error) {
        Log::Problem(error.what());
    }
    // Objects and routines go first: their destructors may still use the other shared state.
    World::FreeBuried();
    Shared<RoutineRunner>() = {};
    detail::ReleaseShared();
    s_current = nullptr;
}

App& App::Current() {
    // Valid only while an app exists, as the pointer is null before and after.
    return *s_current;
}

void App::Frame(float seconds, const Action& draw) {
    if (m_paused) return;
    auto& scheduler = Shared<Scheduler>();
    // Time comes first: the loop below takes its fixed ticks from it, so one frame may run several
    // fixed updates or none.
    Time::BeginFrame(seconds);
    Scenes::Advance();
    MainThread().Run();
    Http::Poll();

    Input::BeginFrame();
    Shared<TouchRouter>().Dispatch();
    while (Time::TakeFixedTick()) scheduler.RunFixedUpdates();
    scheduler.RunUpdates();
    Shared<RoutineRunner>().RunFrame();
    Tween::AdvanceAll();
    scheduler.RunStarts();
    UIElement::FireEvents();
    scheduler.RunAnimators();
    scheduler.RunLateUpdates();

    if (draw) draw();
    Shared<RoutineRunner>().RunEndOfFrame();
    // Frame returns early when paused, so m_paused can be true here only if the focus was lost
    // during this very frame.
    Shared<Mixer>().Advance(seconds, /*suspended=*/m_paused);
    Store::Save();
    // Last, so that objects destroyed during the frame keep their memory until its other steps are
    // done.
    World::FreeBuried();
}

void App::SetFocused(bool focused) {
    // Equal to "already in that state": gaining focus while not paused, or losing it while paused,
    // sends nothing twice.
    if (focused != m_paused) return;
    m_paused = !focused;
    if (focused) {
        Scheduler::SendPause(false);
        Scheduler::SendFocus(true);
    } else {
        Input::SendCancel();
        Scheduler::SendFocus(false);
        Scheduler::SendPause(true);
        Save();
    }
    // Frames stop while paused, so the mixer is told of the change here, with no time passing.
    Shared<Mixer>().Advance(0, /*suspended=*/m_paused);
}

void App::Quit() {
    // The flag is set before the callbacks, so a nested call returns at once, as does the
    // destructor's call after an explicit Quit.
    if (std::exchange(m_hasQuit, true)) return;
    Scheduler::SendQuit();
    Save();
    SaveFiles::Flush();
}

void App::Save() {
    // Listeners run first, so that what they put in the store is part of this save.
    onSave.Invoke();
    Store::Save();
}

}  // namespace engine
