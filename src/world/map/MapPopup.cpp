/*
 * Turns the marker objects under the road's mesh into a smooth line, then draws the road along it
 * and strings location icons on it. Road and icons use the same points, so they coincide. A second
 * way to get points, `GenerateMenuMap`, makes a random winding path on a grid.
 */
#include "world/map/MapPopup.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "world/geometry/PathWay.h"
#include "world/map/MapMesh.h"

using namespace engine;

namespace {

constexpr float ROAD_WIDTH = 20;
constexpr float ROOM_ABOVE = 100;
constexpr float SEGMENT_SIZE = 10;
constexpr int LOCATIONS = 100;
constexpr float LOCATION_SIZE = 30;

/// The mean of the slopes to the point's neighbours.
Vec2 TangentAt(const std::vector<Vec2>& points, size_t i) {
    // An end point has one neighbour and uses that slope alone. At least two points are needed, or
    // the division below would be by zero.
    const size_t before = i == 0 ? i : i - 1;
    const size_t after = std::min(i + 1, points.size() - 1);
    return (points[after] - points[before]) / static_cast<float>(after - before);
}

/// The cubic curve from point i to the next, at a share of the way.
Vec2 CurveAt(const std::vector<Vec2>& points, size_t i, float t) {
    // At 0 and 1 this gives the two points themselves; halfway it is their midpoint plus an eighth
    // of the difference of the tangents. Adjoining curves share a tangent, so the road has no
    // kink.
    const float rest = 1 - t;
    return Lerp(points[i], points[i + 1], t * t * (3 - 2 * t)) +
           (TangentAt(points, i) * rest - TangentAt(points, i + 1) * t) * (t * rest);
}

std::vector<Vec2> Smooth(const std::vector<Vec2>& points) {
    std::vector<Vec2> line;
    for (size_t i = 0; i < points.size(); ++i) {
        line.push_back(points[i]);
        if (i + 1 == points.size()) break;
        // A distance of 35 makes 3 segments, so points are added at one and two thirds; below 20
        // none are.
        const int segments = static_cast<int>(glm::distance(points[i], points[i + 1]) / SEGMENT_SIZE);
        for (int s = 1; s < segments; ++s) {
            line.push_back(CurveAt(points, i, static_cast<float>(s) / static_cast<float>(segments)));
        }
    }
    return line;
}

}  // namespace

void MapPopup::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_locationHolder", &MapPopup::m_locationHolder);
    type.Field("m_locationPicture", &MapPopup::m_locationPicture);
}

void MapPopup::Show() {
    m_mapMesh = Owner().GetInChildren<MapMesh>();
    if (!m_mapMesh) return;
    const std::vector<Vec2> points = GetPoints(&m_mapMesh->Owner());
    m_mapMesh->LinePath(points, ROAD_WIDTH);

    float top = 0;
    for (const Vec2 point : points) top = std::max(top, point.y);
    m_locationHolder->size.y = top + ROOM_ABOVE;
    // The points are already smoothed, so the path must not do it again.
    InitLocation(PathWay(static_cast<int>(points.size()), points, /*bSmooth=*/false));
}

void MapPopup::InitLocation(const PathWay& pathWay) {
    // One gap fewer than locations puts the first and last on the road's ends: a length of 1980
    // gives 20.
    const float spacing = pathWay.totalLength() / (LOCATIONS - 1);
    for (int i = 0; i < LOCATIONS; ++i) {
        Object& location = Object::Create(fmt::format("lv_{}", i), m_locationHolder);
        location.Add<Image>().picture = m_locationPicture;
        location.size = Vec2{LOCATION_SIZE};
        location.SetLocalPosition(pathWay.GetPosFromWeight(spacing * static_cast<float>(i)));
    }
}

std::vector<Vec2> MapPopup::GetPoints(const Object* holder) {
    if (!holder) return {};
    std::vector<Vec2> points;
    // The children's order is the order of the road.
    for (const Object* child : holder->Children()) points.push_back(child->LocalPosition());
    return Smooth(points);
}

std::vector<Vec2> MapPopup::GenerateMenuMap(int maxY) {
    constexpr int CELL = 100;
    constexpr int OUTER_COLUMN = 2;
    std::vector<Vec2> points{{0, CELL}};
    int column = 0;
    int direction = 1;
    for (int row = 1; row < maxY; ++row) {
        // Columns run from -2 to 2, and the path turns round at either edge. So `room` is at least
        // 1: column 1 going right leaves 1, column -1 leaves 3.
        if (column * direction == OUTER_COLUMN) direction = -direction;
        const int room = OUTER_COLUMN - column * direction;
        column += direction * Random::Range(1, room + 1);
        // First sideways along the row, then up to the next.
        points.emplace_back(column * CELL, row * CELL);
        points.emplace_back(column * CELL, (row + 1) * CELL);
    }
    return points;
}
