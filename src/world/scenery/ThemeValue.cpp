/*
 * Cross-fades sky layers through a palette that wraps round at its end.
 */
#include "world/scenery/ThemeValue.h"

#include "engine/render/Visual.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

/// Below this, an alpha is 0 in eight bits.
constexpr float CLEAR = 0.5F / 255;

}  // namespace

void ThemeValue::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("colorsTheme", &ThemeValue::colorsTheme)
        .Field("timeRunAnim", &ThemeValue::timeRunAnim)
        .Field("bgLayer", &ThemeValue::bgLayer)
        .Field("curColor", &ThemeValue::curColor);
}

void ThemeValue::Start() {
    for (Graphic* layer : bgLayer) layer->color = colorsTheme.at(layer == bgLayer.front() ? curColor : NextColor());
}

void ThemeValue::ChangeColorTheme() {
    for (Graphic* layer : bgLayer) {
        const bool fadesIn = layer->color.a < CLEAR;
        // With two layers and colour 0 showing, the first fades out and the second moves the index
        // to 1 and fades in. The index moves within the loop, so a visible layer after a clear one
        // fades towards the new colour.
        if (fadesIn) curColor = NextColor();
        Tween::To(layer, layer->color, colorsTheme[curColor].WithAlpha(fadesIn ? 1 : 0), timeRunAnim);
    }
}
