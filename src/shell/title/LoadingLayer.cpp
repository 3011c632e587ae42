/*
 * Switches its own object on and off and sets how far the bar is filled, from a fraction or from a
 * count of steps.
 */
#include "shell/title/LoadingLayer.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

void LoadingLayer::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = LoadingLayer;
    type.Field("m_loadingFillImage", &Self::m_loadingFillImage);
}

void LoadingLayer::Show() {
    Owner().SetActive(true);
}

void LoadingLayer::Hide() {
    Owner().SetActive(false);
}

void LoadingLayer::UpdateProcessStep(float process) {
    m_loadingFillImage->fillAmount = process;
}

void LoadingLayer::UpdateProcessStep(int step, int max) {
    // Step 3 of 4 fills 0.75. A `max` of zero or less gives an empty bar instead of a division by
    // zero.
    UpdateProcessStep(max > 0 ? static_cast<float>(step) / static_cast<float>(max) : 0);
}
