/*
 * Decodes image bytes into a picture that keeps its texture alive, and feeds the body of a
 * download to the same decoder.
 */
#include "platform/SharedPicture.h"

#include "engine/net/Http.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace platform {

using namespace engine;

constexpr float DOWNLOAD_TIMEOUT = 5;

SharedPicture DecodePicture(const std::string& bytes) {
    struct Decoded {
        std::unique_ptr<Texture> texture;
        Picture picture;
    };
    const auto decoded = std::make_shared<Decoded>();
    decoded->texture = Texture::Decode(bytes);
    if (!decoded->texture) return nullptr;
    decoded->picture = Picture::Of(*decoded->texture);
    // This pointer leads to the picture but shares ownership of the whole Decoded, so the texture
    // lives as long as any copy of it.
    return {decoded, &decoded->picture};
}

void DownloadPicture(const std::string& url, PictureCallback done) {
    Http::Get(url, DOWNLOAD_TIMEOUT, [done = std::move(done)](const HttpResponse& response) {
        if (!response.Succeeded()) {
            // Without an error text the status is the reason, such as "status 404".
            done(nullptr, response.error.empty() ? "status " + std::to_string(response.status) : response.error);
            return;
        }
        const SharedPicture picture = DecodePicture(response.body);
        done(picture, picture ? "" : "not a picture");
    });
}

}  // namespace platform
