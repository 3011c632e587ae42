#pragma once

/// What the equipped birds and the starter items add to the coins of a run.
namespace CoinRules {

/// The coins that a group pays on top when every one of its own has been taken.
int ExtraPerfectCoin();
/// Draw whether a vehicle, or a bomb, that a runner hits turns into coins; `starterItem` is whether its item is active.
bool RandomCoinCar(bool starterItem);
bool RandomCoinBomb(bool starterItem);

}  // namespace CoinRules
