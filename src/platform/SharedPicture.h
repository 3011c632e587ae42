#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
struct Picture;
}

namespace platform {

/// A picture that came from outside. It owns its texture, so hold it for as long as an image shows it.
using SharedPicture = std::shared_ptr<const engine::Picture>;

/// Gets the picture, or none and why.
using PictureCallback = std::function<void(SharedPicture picture, const std::string& error)>;

/// From the bytes of a PNG or JPEG file; null when they are neither.
SharedPicture DecodePicture(const std::string& bytes);
/// Answers once, in a later frame.
void DownloadPicture(const std::string& url, PictureCallback done);

}  // namespace platform
