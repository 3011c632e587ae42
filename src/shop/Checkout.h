#pragma once

#include <functional>

struct CataloguePrice;

/// The ways in which the player pays: gold, gems and ads.
namespace Checkout {

/// Whether the player has that much. When gems are what is short, it also opens the offer of more.
bool RequestFunds(const CataloguePrice& price);

/// `RequestFunds`, and takes the price when it holds. Nothing but gold and gems can be paid.
bool Pay(const CataloguePrice& price);

/// Shows a rewarded ad and answers whether it paid; when it did not, the player is told.
void WatchAd(std::function<void(bool rewarded)> answer);

}  // namespace Checkout
