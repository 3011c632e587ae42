/*
 * Counts each thread's calls of operator new by replacing the global operators, and sets up a
 * seeded app that StartRun drives from the first scene through the menu into a run. A benchmark
 * reads the count before and after its work and takes the difference.
 */
#include "Harness.h"

#include <cstdlib>
#include <new>

#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "playtest/GameState.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "shell/dialogs/DialogManager.h"

namespace {

// One counter for each thread needs no locking, and allocations made on other threads stay out of
// the caller's count.
thread_local std::int64_t s_allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

std::int64_t AllocationCount() {
    return s_allocations;
}

Harness::Harness(std::uint32_t seed)
    : app({.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources",
           .dataFolder = m_data.Path(),
           .seed = seed,
           .virtualClock = engine::DateTime::From(2030, 3, 14, 12)}) {
    AddGameComponents();
}

void Harness::StartRun() {
    Player().SetHasDoneTutorial(true);
    engine::Scenes::LoadNow(FIRST_SCENE);
    driver.Until("MainMenu");
    driver.Wait(1);
    // An open dialog must not stand between the driver and the click on the run button below.
    DialogManager::Instance()->HideAllDialog();
    driver.Wait(1);
    MoveStarsOutOfReach();
    driver.Click("btnRun");
    driver.WaitFor([] { return Gameplay::Instance()->IsPlaying(); }, "the run's start");
}
