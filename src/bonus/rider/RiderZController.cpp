/*
 * Runs the form's looping sound and speed-up from Setup to Clear, which must come as a pair. Its
 * check of the members kills stragglers and rescues fallen riders.
 */
#include "bonus/rider/RiderZController.h"

#include "shell/audio/MusicManager.h"

void RiderZController::Setup(int initZombieCount, engine::Vec2 initMapPos) {
    FormController::Setup(initZombieCount, initMapPos);
    MusicManager::Instance()->PlaySound(GameDefine::SOUND_EVENT::riderExistSound, /*isLoop=*/true);
    Gameplay::Instance()->GainMotorSpeedUp(true);
}

void RiderZController::Clear() {
    FormController::Clear();
    MusicManager::Instance()->StopSound(GameDefine::SOUND_EVENT::riderExistSound);
    Gameplay::Instance()->GainMotorSpeedUp(false);
}

void RiderZController::KillOutBoundZombie() {
    for (ZombieObject* rider : Members()) {
        // Being left behind is tested first, so a rider that is both behind and below THROW_Y
        // dies.
        if (rider->HasDroppedBack()) {
            Gameplay::Instance()->SignalKillZombie(rider, DeathReason::BeBlocked);
        } else if (rider->mapPos().y < RiderZObject::THROW_Y) {
            static_cast<RiderZObject*>(rider)->ThowUp();
        }
    }
}
