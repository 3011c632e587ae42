#pragma once

#include <string_view>

/// The sounds of buttons and dialogs, played by their clips' names under one volume.
namespace engine::UiSound {

/// An empty or unknown name plays nothing.
void Play(std::string_view name);
void SetVolume(float volume);
float Volume();

}  // namespace engine::UiSound
