#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Template;
class Text;
struct Picture;
}  // namespace engine
struct PlacementObjectInfo;

/// A marker on the level editor's strip: a run of ground, or a placed object in its box. Measures are in map units.
class EditorSampleObject : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// The top left corner of ground, and the bottom left one of an object.
    engine::Vec2 mapPos() const { return m_mapPos; }
    void SetMapPos(float x, float y);
    void SetSize(float x, float y);
    void SetGround(const engine::Picture* sprite);
    void SetObject(const PlacementObjectInfo& info);
    void SetHighlight(bool highlighted);
    /// Replaces what the two buttons of an object do.
    void SetActions(engine::Action select, engine::Action remove);

private:
    void ShowArt(const PlacementObjectInfo& info);

    engine::Image* m_botleftImage = nullptr;
    engine::Image* m_topleftSprite = nullptr;
    engine::Text* m_infoText = nullptr;
    engine::Button* m_selectObjectButton = nullptr;
    engine::Button* m_deleteObjectButton = nullptr;
    /// Holds the object's art: copies of the child of `m_looks` that is named after its kind or its `VehicleType`.
    engine::Object* m_spritesLayer = nullptr;
    const engine::Template* m_looks = nullptr;
    engine::Vec2 m_mapPos{0};
};
