#pragma once

#include "engine/core/Event.h"

/// What the shop needs to know of the tutorials that lead through it.
namespace ShopTutorial {

/// One is in progress and its dialog is on screen: only what it points at may be used.
bool IsGuiding();

/// Raises a hook, but only while a tutorial is guiding.
void Notify(const engine::Event<>& hook);

}  // namespace ShopTutorial
