#pragma once

#include <string>
#include <vector>

#include "platform/SharedPicture.h"

namespace engine {
class Object;
}

namespace platform {

/// An ad that comes as texts and pictures, for the game to lay out.
class NativeAd {
public:
    enum class View { Icon, Image, Headline, Body, Advertiser, CallToAction, AdChoicesLogo };

    SharedPicture icon;
    std::vector<SharedPicture> images;
    SharedPicture adChoicesLogo;
    std::string headline;
    std::string body;
    std::string advertiser;
    std::string callToAction;
    /// Out of 5; 0 or less when it has none.
    float starRating = 0;
    std::string mediationAdapterClassName;

    virtual ~NativeAd() = default;

    /// Tells the network which object shows that piece of the ad. False when it refuses.
    virtual bool RegisterView(View view, engine::Object& object) = 0;
    /// Tells the network that the ad is done with.
    virtual void Destroy() = 0;
};

}  // namespace platform
