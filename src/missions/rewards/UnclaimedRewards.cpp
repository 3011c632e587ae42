/*
 * Keeps a list of debts, one at most for each owner, under serials that only grow. Taking a debt
 * removes it and tells whether it was there, which lets a payer pay just once.
 */
#include "missions/rewards/UnclaimedRewards.h"

using namespace engine;

void UnclaimedRewards::Owe(Component& owner, Action claim) {
    std::erase_if(m_debts, [&](const Debt& debt) { return !debt.owner || debt.owner.Get() == &owner; });
    m_debts.push_back({&owner, std::move(claim), ++m_lastSerial});
}

bool UnclaimedRewards::Take(const Component& owner) {
    return std::erase_if(m_debts, [&](const Debt& debt) { return debt.owner.Get() == &owner; }) > 0;
}

bool UnclaimedRewards::Owes(const Component& owner) const {
    return std::ranges::any_of(m_debts, [&](const Debt& debt) { return debt.owner.Get() == &owner; });
}

void UnclaimedRewards::ClaimAll() {
    // Works on a copy, since claims may take or add debts meanwhile. A debt replaced during the
    // loop has a new serial, so its old entry is skipped and the new one is kept.
    const std::vector<Debt> owed = m_debts;
    for (const Debt& debt : owed) {
        const bool stillOwed = std::ranges::count(m_debts, debt.serial, &Debt::serial) > 0;
        if (stillOwed && debt.owner) debt.claim();
        // A claim that found nothing to pay must not come round again.
        Forget(debt.serial);
    }
}

void UnclaimedRewards::Forget(std::uint64_t serial) {
    std::erase_if(m_debts, [&](const Debt& debt) { return debt.serial == serial; });
}
