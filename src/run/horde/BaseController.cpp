/*
 * Gives the controllers their shared handling of taps and their limit on the head's advance.
 */
#include "run/horde/BaseController.h"

#include "run/Gameplay.h"
#include "run/horde/BasePlayerObject.h"

void BaseController::Setup(int /*initZombieCount*/, engine::Vec2 /*initMapPos*/) {
    m_pendingTap = false;
}

void BaseController::SignalKillZombie(BasePlayerObject* zomObject) {
    zomObject->Owner().SetActive(false);
}

void BaseController::FeedTap(BasePlayerObject& head) {
    if (m_pendingTap) {
        head.isAllowPlaySound = true;
        // The head's answer decides whether the tap stays pending for the next call.
        m_pendingTap = head.DoJump();
    } else if (head.isJumping()) {
        head.BreakJump();
    }
}

float BaseController::Advance(const BasePlayerObject& head) {
    const float most = Gameplay::Instance()->MaxChop();
    return std::clamp(head.mapPos().x, -most, most);
}
