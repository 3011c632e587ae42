/*
 * Hands the camera's target to the image in every frame, so a replaced target is followed, and
 * takes it back out on destruction.
 */
#include "shell/camera/CameraCapture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

void CameraCapture::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("img", &CameraCapture::img);
}

void CameraCapture::OnCreate() {
    camera = &Owner().Require<Camera>();
}

void CameraCapture::Update() {
    if (img) img->picture = camera->Target();
}

void CameraCapture::OnDestroy() {
    if (img) img->picture = nullptr;
}
