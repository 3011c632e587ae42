/*
 * Sends a coin flying to this object when its collider enters the trigger, and plays the magnet
 * sound.
 */
#include "world/coins/Absorb_Diamond_Trigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "shell/audio/SimpleSoundManager.h"
#include "world/coins/DiamondObject.h"

void Absorb_Diamond_Trigger::OnCreate() {
    currentPlayerTrans = radarTransform = &Owner();
}

void Absorb_Diamond_Trigger::OnTriggerEnter(engine::Collider& other) {
    // The tag is tested first, as Require expects a DiamondObject on the owner.
    if (!IsEnabled() || other.Tag() != "Diamond") return;
    other.Owner().Require<DiamondObject>().AbsorbByPlayer(currentPlayerTrans);
    SimpleSoundManager::Instance()->PlayMusic(GameDefine::SOUND_EVENT::Gold_Magnet, true, false);
}
