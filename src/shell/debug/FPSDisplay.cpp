/*
 * Keeps a running average of the frame time and writes it as milliseconds and rate to a strip that
 * is made on enabling and destroyed on disabling, and to an optional text.
 */
#include "shell/debug/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

using namespace engine;

void FPSDisplay::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("fpsText", &FPSDisplay::fpsText);
}

void FPSDisplay::OnEnable() {
    m_strip = &Template::Get("Debug/FpsStrip").Instantiate();
}

void FPSDisplay::OnDisable() {
    if (m_strip) m_strip->Destroy();
}

void FPSDisplay::Update() {
    constexpr float SMOOTHING = 0.1F;
    // Each frame closes a tenth of the gap: from 0, a first frame of 20 ms reads 2.0 ms and 500
    // fps.
    deltaTime = Lerp(deltaTime, Time::RealDelta(), SMOOTHING);
    const std::string readout = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
    if (m_strip) m_strip->At<Text>("readout").text = readout;
    if (fpsText) fpsText->text = readout;
}
