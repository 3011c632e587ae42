#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
struct Picture;
}
class MapMesh;
class PathWay;

/// A prototype of a world map: a hundred level markers along a road. The children of its `MapMesh` steer the road.
class MapPopup : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Builds the road and its markers. Nothing happens without a `MapMesh` among the children.
    void Show();
    /// Spreads the markers evenly from the path's start to its end.
    void InitLocation(const PathWay& pathWay);

    /// A smooth line through the children of `holder`, which may be null.
    static std::vector<engine::Vec2> GetPoints(const engine::Object* holder);
    /// A random zig-zag over five columns, `maxY` rows high.
    static std::vector<engine::Vec2> GenerateMenuMap(int maxY);

private:
    void Start() override { Show(); }

    engine::Object* m_locationHolder = nullptr;
    const engine::Picture* m_locationPicture = nullptr;
    MapMesh* m_mapMesh = nullptr;
};
