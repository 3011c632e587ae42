#pragma once

/// What the equipped birds do for the horde. Those that bring coins are in `CoinRules`.
namespace BirdPerks {

/// The id of the bird that brings a zombie at one zone change of each lap.
inline constexpr int RECRUITER = 4;

/// Added to the horde that waits in the menu.
int StartingZombies();
/// Added to the score when a run is over.
int ExtraBrains();
/// Added to the time of every form.
int FormSeconds();
/// Whether the recruiter brings its zombie as the horde leaves that one of the run's zones.
bool RecruitsOnLeaving(int zone);
/// Draws how many zombies the equipped birds would bring back. The revive does not ask.
int RevivedZombies();

}  // namespace BirdPerks
