/*
 * Builds a strip of triangles along a line and paints it. The adding methods fill one mesh while
 * `Draw` reads another, and `LinePath` copies the first over the second once the strip is
 * complete. Each vertex needs a colour at the same index, so corners and colours must be added in
 * step.
 */
#include "world/map/MapMesh.h"

#include "engine/render/Painter.h"
#include "foundation/util/Utils.h"

using namespace engine;

void MapMesh::LinePath(const std::vector<Vec2>& line, float size) {
    constexpr Color GREEN{0, 1, 0};
    m_building = {};
    const std::vector<Vec2> right = Grimsurge::Utils::GenerateParallePathWithFar(line, -size / 2);
    const std::vector<Vec2> left = Grimsurge::Utils::GenerateParallePathWithFar(line, size / 2);
    // Each stretch of the line becomes one quad between the two edges; a line of fewer than two
    // points leaves the mesh empty.
    for (size_t k = 1; k < line.size(); ++k) {
        AddQuad(right[k - 1], left[k - 1], right[k], left[k]);
        AddQuadColor(GREEN, GREEN);
    }
    m_mapMesh = m_building;
}

void MapMesh::AddQuad(Vec2 v1, Vec2 v2, Vec2 v3, Vec2 v4) {
    const int s = static_cast<int>(m_building.vertices.size());
    m_building.vertices.insert(m_building.vertices.end(), {v1, v2, v3, v4});
    // The two triangles share the side from v2 to v3. With 4 vertices already there, the indices
    // are 4, 5, 6 and 6, 5, 7.
    m_building.triangles.insert(m_building.triangles.end(), {s, s + 1, s + 2, s + 2, s + 1, s + 3});
}

void MapMesh::AddTriangle(Vec2 v1, Vec2 v2, Vec2 v3) {
    const int s = static_cast<int>(m_building.vertices.size());
    m_building.vertices.insert(m_building.vertices.end(), {v1, v2, v3});
    m_building.triangles.insert(m_building.triangles.end(), {s, s + 1, s + 2});
}

void MapMesh::AddQuadColor(Color c1, Color c2, Color c3, Color c4) {
    m_building.colors.insert(m_building.colors.end(), {c1, c2, c3, c4});
}

void MapMesh::AddTriangleColor(Color c1, Color c2, Color c3) {
    m_building.colors.insert(m_building.colors.end(), {c1, c2, c3});
}

void MapMesh::Draw(const Painter& painter) {
    const auto& [name, vertices, colors, triangles] = m_mapMesh;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        // The painter takes four corners, so the third is given twice.
        painter.Draw(nullptr, std::array<Vec2, 4>{}, std::array{vertices[a], vertices[b], vertices[c], vertices[c]},
                     (colors[a] + colors[b] + colors[c]) * (1.0F / 3));
    }
}
