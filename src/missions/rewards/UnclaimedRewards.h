#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

/// What the player has earned and not yet taken: a chest still shut, a wheel still turning, a reward on the screen.
/// Each is paid exactly once, by its own claim or, should the app quit first, as though the player claimed it then.
///
/// Whatever pays an owed reward takes it here first, and pays only when that answers true. So a second press, a
/// claim after the quit's settling and a quit after the claim all pay nothing.
class UnclaimedRewards : public Singleton<UnclaimedRewards> {
public:
    /// `owner` now owes a reward, which `claim` pays as the player's claim would. It takes the place of what `owner`
    /// owed before, and is dropped when `owner` is destroyed.
    void Owe(engine::Component& owner, engine::Action claim);
    /// Forgets what `owner` owed and answers whether there was anything: the caller then pays it, or hands it on.
    bool Take(const engine::Component& owner);
    bool Owes(const engine::Component& owner) const;
    /// Runs the claim of everything owed, oldest first, each once; what a claim owes anew waits for the next call.
    void ClaimAll();

private:
    struct Debt {
        engine::Weak<engine::Component> owner;
        engine::Action claim;
        std::uint64_t serial = 0;
    };

    /// The quit callbacks run before the saves, so that what is paid here is kept.
    void OnAppQuit() override { ClaimAll(); }
    void Forget(std::uint64_t serial);

    std::vector<Debt> m_debts;
    std::uint64_t m_lastSerial = 0;
};
