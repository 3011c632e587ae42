/*
 * Gives a piece of ground its size, its collision outline and a row of tiles, and hides it once it
 * lies behind the view. SetSize() comes before Setup(), which lays the tiles by the stored width.
 * Where there are too few wide tiles for that width, the ones left behind are moved ahead during
 * the game steps, by KeepPavedInSight().
 */
#include "world/ground/GroundObject.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "world/Sight.h"
#include "world/ground/Ground5Split.h"
#include "world/ground/TileRow.h"

using namespace engine;

namespace {

// In map units.
constexpr float EXTRA_DEPTH = 5;
constexpr float MOST_DEPTH = 100;

// In pixels. Both top corners are cut out of the outline, so that a runner who comes a little short is not stopped.
constexpr float EDGE_RADIUS = 5;
constexpr float NOTCH = 45;

}  // namespace

void GroundObject::Describe(TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("tileThemes", &GroundObject::tileThemes)
        .Field("Tiles", &GroundObject::Tiles)
        .Field("tileTransiton", &GroundObject::tileTransiton);
}

void GroundObject::SetSize(float size_x, float size_y) {
    // The ground reaches deeper than asked, up to a limit: a height of 1.2 becomes 6.2, and one of
    // 98 becomes 100.
    m_mapSize = {size_x, std::min(size_y + EXTRA_DEPTH, MOST_DEPTH)};
    m_isTransitionGround = false;
    Owner().size = m_mapSize * GameDefines::GAME_UNIT;

    if (!m_edgeCollider2D) m_edgeCollider2D = Owner().Get<EdgeCollider>();
    if (!m_edgeCollider2D) {
        m_edgeCollider2D = &Owner().Add<EdgeCollider>();
        m_edgeCollider2D->layer = &PhysicsLayer::Get("Ground");
    }
    const float width = Owner().size.x;
    const float bottom = -Owner().size.y;
    m_edgeCollider2D->edgeRadius = EDGE_RADIUS;
    // The top lies at y = 0 and the bottom below it. Lines are set in by the edge radius, so that
    // their rounded outside meets the object's bounds. The last point repeats the first to close
    // the outline.
    m_edgeCollider2D->points = {{EDGE_RADIUS, bottom},         {EDGE_RADIUS, -NOTCH},         {NOTCH, -NOTCH},
                                {NOTCH, -EDGE_RADIUS},         {width - NOTCH, -EDGE_RADIUS}, {width - NOTCH, -NOTCH},
                                {width - EDGE_RADIUS, -NOTCH}, {width - EDGE_RADIUS, bottom}, {EDGE_RADIUS, bottom}};
}

void GroundObject::Setup() {
    SortingImgWithLenght(m_mapSize.x);
}

void GroundObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    KeepPavedInSight();
    // Asks for the hiding first, so the transition theme ends when the transition ground itself
    // has gone out of view.
    if (HideWhenLeftBehind() && m_isTransitionGround) Gameplay::Instance()->HideTransitionTheme();
}

void GroundObject::GetTile() {
    const int theme = Gameplay::Instance()->CurrentThemeGroundTileIndex();
    Sprite* sprite = spriteRenderer();
    // A theme without a picture here leaves the present one in place.
    if (sprite && theme >= 0 && theme < std::ssize(tileThemes)) sprite->picture = tileThemes[theme];
}

void GroundObject::SortingImgWithLenght(float lenght) {
    if (Tiles.empty()) {
        Tiles = Owner().Children();
        std::erase_if(Tiles, [](const Object* child) { return TileRow::CellsOf(*child) == 0; });
    }
    // The fraction of the length is dropped. If the widest piece had 5 cells, a length of 13.9
    // would need two wide pieces and a narrow one of 3.
    const int wideCells = static_cast<int>(lenght) / TileRow::WIDEST_PIECE * TileRow::WIDEST_PIECE;
    int widePiecesDue = wideCells / TileRow::WIDEST_PIECE;
    int restDue = static_cast<int>(lenght) % TileRow::WIDEST_PIECE;

    currentTiles.clear();
    std::vector<Object*> widePieces;
    Object* rest = nullptr;
    for (Object* piece : Tiles) {
        const int cells = TileRow::CellsOf(*piece);
        // The filter above runs just for collected children; a list set through the described
        // field may still hold such pieces.
        if (cells == 0) continue;
        const bool isWide = cells == TileRow::WIDEST_PIECE;
        // Counts down for each wide piece met, so what remains above 0 after the loop is the
        // number lacking.
        const bool isUsed = isWide ? widePiecesDue-- > 0 : cells == restDue;
        piece->SetActive(isUsed);
        if (!isUsed) continue;
        currentTiles.push_back(piece);
        if (!isWide) {
            // A second narrow piece of the same width must stay hidden.
            restDue = 0;
            rest = piece;
        } else {
            widePieces.push_back(piece);
            if (auto* split = piece->Get<Ground5Split>()) split->ShowSplitGround();
        }
    }
    ModifyPositionTiles(currentTiles);

    m_wanderingPieces.clear();
    if (widePiecesDue <= 0) return;
    // Too few wide pieces: the narrow one closes the far end, and the wide ones go along with the horde.
    m_wanderingPieces = std::move(widePieces);
    // Comes after the lining up, which had put this piece directly beside the few wide ones.
    if (rest) rest->SetLocalPosition({static_cast<float>(wideCells) * GameDefines::GAME_UNIT, 0});
    m_pavedTo = static_cast<int>(m_wanderingPieces.size()) * TileRow::WIDEST_PIECE;
    m_widePavingEnd = wideCells;
    KeepPavedInSight();
}

// Moves the hindmost wide piece to the front of the paving once its far end is behind the view.
// With two pieces of 5 cells and 20 to pave, they start at 0 and 5, then go to 10 and 15, after
// which the paving is complete. It loops because one step may leave several pieces behind.
void GroundObject::KeepPavedInSight() {
    while (!m_wanderingPieces.empty() && m_pavedTo < m_widePavingEnd) {
        Object* hindmost = m_wanderingPieces.front();
        const float hindmostEnd =
            mapPos().x + hindmost->LocalPosition().x / GameDefines::GAME_UNIT + TileRow::WIDEST_PIECE;
        if (hindmostEnd >= Sight::BEHIND) return;
        hindmost->SetLocalPosition({static_cast<float>(m_pavedTo) * GameDefines::GAME_UNIT, 0});
        if (auto* split = hindmost->Get<Ground5Split>()) split->ShowSplitGround();
        m_pavedTo += TileRow::WIDEST_PIECE;
        // Keeps the list in order from hindmost to foremost, on which the early return above
        // relies.
        std::ranges::rotate(m_wanderingPieces, m_wanderingPieces.begin() + 1);
    }
}

void GroundObject::ModifyPositionTiles(const std::vector<Object*>& lstObj) {
    TileRow::LineUp(lstObj);
}

// Compares the far edge with the limit: the ground is hidden when its position plus its width is
// less than Sight::BEHIND.
bool GroundObject::HideWhenLeftBehind() {
    if (mapPos().x >= Sight::BEHIND - m_mapSize.x) return false;
    Owner().SetActive(false);
    return true;
}
