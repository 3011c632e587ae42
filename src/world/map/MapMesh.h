#pragma once

#include <string>
#include <vector>

#include "engine/render/Visual.h"

/// Draws the road of the world map, as coloured triangles in its object's space.
class MapMesh : public engine::Visual {
public:
    struct Mesh {
        std::string name = "Hex Mesh";
        std::vector<engine::Vec2> vertices{};
        std::vector<engine::Color> colors{};  ///< One for each vertex.
        std::vector<int> triangles{};         ///< Three indices of vertices for each.
    };

    /// What is drawn.
    const Mesh& mapMesh() const { return m_mapMesh; }
    /// Makes the mesh a green strip of the width `size` along `line`.
    void LinePath(const std::vector<engine::Vec2>& line, float size);

    // These add to the mesh that is being built. A quad is given as two opposite sides: v1 to v2, and v3 to v4.
    void AddQuad(engine::Vec2 v1, engine::Vec2 v2, engine::Vec2 v3, engine::Vec2 v4);
    void AddTriangle(engine::Vec2 v1, engine::Vec2 v2, engine::Vec2 v3);
    void AddQuadColor(engine::Color c1, engine::Color c2) { AddQuadColor(c1, c1, c2, c2); }
    void AddQuadColor(engine::Color c1, engine::Color c2, engine::Color c3, engine::Color c4);
    void AddTriangleColor(engine::Color color) { AddTriangleColor(color, color, color); }
    void AddTriangleColor(engine::Color c1, engine::Color c2, engine::Color c3);

    /// A triangle gets the mean colour of its corners.
    void Draw(const engine::Painter& painter) override;

private:
    Mesh m_mapMesh;
    Mesh m_building;
};
