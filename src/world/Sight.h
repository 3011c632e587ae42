#pragma once

/// The stretch of the map, around the head of the horde at x 0, in which objects are kept alive and moving.
namespace Sight {

/// Further ahead than this, animations rest.
constexpr float AHEAD = 8;
/// An object that lies wholly behind this goes back to its pool.
constexpr float BEHIND = -8;

}  // namespace Sight
