/*
 * Draws one marker of the editor's strip in one of two forms. SetGround shows a bare picture and
 * clears the caption, while SetObject shows a tinted box with a caption and lets ShowArt fill it
 * with copies of the object's look. Callers give positions and sizes in map units, and the setters
 * scale them by GAME_UNIT.
 */
#include "world/editor/EditorSampleObject.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/defines/GameDefines.h"
#include "foundation/util/EnumName.h"
#include "world/editor/PlacementRules.h"

using namespace engine;

namespace {

constexpr float BOX_SHIFT = -0.1F;
constexpr float BOX_ALPHA = 0.4F;

/// Empty for what is no vehicle of a known type.
std::string_view VehicleName(const PlacementObjectInfo& info) {
    // A vehicle's Count holds its VehicleType, not a quantity; numbers from COUNT upwards name no
    // type.
    const bool isKnown = info.ObjectType == ObjectType::Vehicle && info.Count < static_cast<int>(VehicleType::COUNT);
    return isKnown ? EnumName(static_cast<VehicleType>(info.Count)) : "";
}

}  // namespace

void EditorSampleObject::Describe(TypeInfo& type) {
    using Self = EditorSampleObject;
    Component::Describe(type);
    type.Field("m_botleftImage", &Self::m_botleftImage).Field("m_topleftSprite", &Self::m_topleftSprite);
    type.Field("m_selectObjectButton", &Self::m_selectObjectButton);
    type.Field("m_deleteObjectButton", &Self::m_deleteObjectButton);
    type.Field("m_infoText", &Self::m_infoText).Field("m_spritesLayer", &Self::m_spritesLayer);
    type.Field("m_looks", &Self::m_looks);
}

void EditorSampleObject::SetMapPos(float x, float y) {
    m_mapPos = {x, y};
    Owner().SetLocalPosition(m_mapPos * GameDefines::GAME_UNIT);
}

void EditorSampleObject::SetSize(float x, float y) {
    // Both images get the size, whichever of them is showing.
    m_botleftImage->Owner().size = m_topleftSprite->Owner().size = Vec2{x, y} * GameDefines::GAME_UNIT;
}

void EditorSampleObject::SetGround(const Picture* sprite) {
    m_infoText->text.clear();
    m_botleftImage->Owner().SetActive(false);
    m_topleftSprite->Owner().SetActive(true);
    m_topleftSprite->picture = sprite;
}

void EditorSampleObject::SetObject(const PlacementObjectInfo& info) {
    m_botleftImage->Owner().SetActive(true);
    m_topleftSprite->Owner().SetActive(false);
    // Every refill drops the highlight, so a caller that refreshes the selected object must set it
    // again.
    SetHighlight(false);
    // The box starts slightly left of its column: MapX 12 gives 11.9.
    SetMapPos(static_cast<float>(info.MapX) + BOX_SHIFT, GameDefines::HEIGHT_PAD * static_cast<float>(info.MapY));
    SetSize(info.SizeX, info.SizeY);
    const std::string_view kind = EnumName(info.ObjectType);
    const std::string_view vehicle = VehicleName(info);
    m_infoText->text =
        vehicle.empty() ? fmt::format("{0} x {1}", kind, info.Count) : fmt::format("{0}.{1}", kind, vehicle);
    ShowArt(info);
}

void EditorSampleObject::ShowArt(const PlacementObjectInfo& info) {
    // The old figures go first, or each refill would add its copies to them.
    for (Object* figure : m_spritesLayer->Children()) figure->Destroy();
    const std::string_view name =
        info.ObjectType == ObjectType::Vehicle ? VehicleName(info) : EnumName(info.ObjectType);
    const Object* look = name.empty() ? nullptr : m_looks->Sample().Find(name);
    // A vehicle of unknown type, or a kind without a look, keeps its box and caption but gets no
    // art.
    if (!look) return;
    if (!PlacementRules::IsCrowd(info.ObjectType)) {
        look->Clone(m_spritesLayer);
        return;
    }
    // With a count of 0 the loop does not run, so the division by `members` is never reached.
    const int members = std::min(info.Count, GameDefines::MAX_ZOMBIES);
    for (int i = 0; i < members; ++i) {
        Object& figure = look->Clone(m_spritesLayer);
        // Puts each figure in the middle of its equal share of the width: four members stand at
        // 0.125, 0.375, 0.625 and 0.875.
        figure.anchorMin = figure.anchorMax = {(static_cast<float>(i) + 0.5F) / static_cast<float>(members), 0};
    }
}

void EditorSampleObject::SetHighlight(bool highlighted) {
    m_botleftImage->color = highlighted ? Color{0, 1, 0, BOX_ALPHA} : Color{1, 0, 0, BOX_ALPHA};
}

void EditorSampleObject::SetActions(Action select, Action remove) {
    // Without the removal, a click would also run the actions set earlier.
    m_selectObjectButton->onClick.RemoveAllListeners();
    m_selectObjectButton->onClick.Add(std::move(select));
    m_deleteObjectButton->onClick.RemoveAllListeners();
    m_deleteObjectButton->onClick.Add(std::move(remove));
}
