#pragma once

#include <vector>

#include "run/BaseObject.h"

namespace engine {
class EdgeCollider;
struct Picture;
}  // namespace engine

/// A block of street that the horde runs on. Its map position is its top left corner. It is drawn from the pieces that
/// its template brings, which are only switched on and lined up. A block wider than its wide pieces reach keeps them
/// under the horde: each one that falls out of sight behind is laid again ahead.
class GroundObject : public BaseObject {
public:
    static void Describe(engine::TypeInfo& type);

    /// Sizes the rectangle and the collider. The block reaches five map units deeper than `size_y`.
    void SetSize(float size_x, float size_y);
    /// Lays the pieces out for the present width.
    virtual void Setup();
    void OnGameStep(float dtTime) override;
    /// Shows the picture of the run's present ground theme on the segment's sprite.
    void GetTile();

    /// In map units, with the extra depth.
    engine::Vec2 mapSize() const { return m_mapSize; }
    /// Whether leaving the screen also ends the zone-change scenery. `SetSize` clears it.
    bool IsTransitionGround() const { return m_isTransitionGround; }
    void SetIsTransitionGround(bool value) { m_isTransitionGround = value; }
    bool IsPreloadGround() const { return isPreloadGround; }
    void SetIsPreloadGround(bool value) { isPreloadGround = value; }

protected:
    virtual void SortingImgWithLenght(float lenght);
    virtual void ModifyPositionTiles(const std::vector<engine::Object*>& lstObj);
    /// Switches the segment off, and answers true, once its right end is out of sight.
    bool HideWhenLeftBehind();
    /// Lays the wide pieces that are out of sight behind again ahead, while the block reaches further.
    void KeepPavedInSight();

private:
    std::vector<const engine::Picture*> tileThemes;
    /// The pieces; when the template lists none, all children.
    std::vector<engine::Object*> Tiles;
    const engine::Picture* tileTransiton = nullptr;
    std::vector<engine::Object*> currentTiles;
    /// The wide pieces in use from left to right, while they are too few for the width; else empty.
    std::vector<engine::Object*> m_wanderingPieces;
    /// The first cell that no wide piece has paved yet, and the cell at which the wide pieces end.
    int m_pavedTo = 0;
    int m_widePavingEnd = 0;
    engine::Vec2 m_mapSize{0};
    engine::EdgeCollider* m_edgeCollider2D = nullptr;
    bool m_isTransitionGround = false;
    bool isPreloadGround = false;
};
