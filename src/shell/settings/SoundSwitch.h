#pragma once

/// The player's two switches: that of the music with `isBGM`, and else that of all other sounds.
namespace SoundSwitch {

bool IsOn(bool isBGM);
/// Applies and saves it. Setting the music on starts it afresh, even when it was on.
void Set(bool isBGM, bool on);

}  // namespace SoundSwitch
