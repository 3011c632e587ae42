#pragma once

/// The tabs of a shop page. Their names are the page's titles.
enum class IndexViewShop { upgrades, hats, themes };

/// The lists of the hats tab.
enum class IndexHatShop { none, coinHat, diamondHat };
