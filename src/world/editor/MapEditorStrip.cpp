/*
 * Draws the working level as a strip of markers and edits the objects placed on it. Markers, list
 * rows and placements share one index, and m_selectingObject is such an index too. An edit
 * therefore changes the placements first, sorts them if a column may have changed, rebuilds
 * markers and rows with OnFillLevelObjects(), and last calls OnSelectLevelObject() to restore the
 * highlight and the fields. Ground is rebuilt separately, by OnFillWorkingLevel().
 */
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/pools/GameObjectPool.h"
#include "foundation/util/EnumName.h"
#include "world/editor/EditFieldEntry.h"
#include "world/editor/EditorSampleObject.h"
#include "world/editor/MapEditor.h"
#include "world/editor/PlacementRules.h"

using namespace engine;

namespace {

/// In map units, as is the gap between two runs of ground.
constexpr float PLATFORM_DEPTH = 4.3F;
constexpr float GROUND_GAP = 0.05F;
/// The right arrow key stops this many columns before the level's end.
constexpr int END_MARGIN = 2;

float LaneHeight(int lane) {
    return GameDefines::HEIGHT_PAD * static_cast<float>(lane);
}

}  // namespace

void MapEditor::OnFillWorkingLevel() {
    m_activeGrounds.clear();
    // Emptied along with the pool, or OnFillLevelObjects() below would switch off markers that the
    // pool has already taken back.
    m_activeObjects.clear();
    m_gameObjectPool->ClearAll();

    const std::vector<int> heights = m_workingLevel.GetHeightMap();
    const int columns = static_cast<int>(heights.size());
    const int jump = EstimatedJump();
    // Each pass takes one run of equal lanes, from `first` up to but not including `end`. Lanes 0,
    // 0, 1 give the runs 0 to 2 and 2 to 3. The inner loop advances at least once, so the outer
    // one ends.
    for (int first = 0, end = 0; first < columns; first = end) {
        const int lane = heights[first];
        while (end < columns && heights[end] == lane) ++end;
        if (lane != LevelConfig::HOLE) {
            AddGroundMarker(fmt::format("Ground_{0}x{1}", first, end - first), {first, LaneHeight(lane)},
                            static_cast<float>(end - first) - GROUND_GAP, lane);
        } else if (end - first > jump) {
            // With a jump of 5, a hole over columns 10 to 17 gets its platform at column 15, named
            // after column 18 where the ground resumes. A hole that reaches the level's end has no
            // lane after it and counts as lane 0.
            const int laneAfter = end < columns ? heights[end] : 0;
            AddGroundMarker(fmt::format("GroundBuffer_{0}x{1}", end, 1),
                            {first + jump, LaneHeight(laneAfter) - PLATFORM_DEPTH}, 1, laneAfter);
        }
    }
    m_objectsRect->size.x = static_cast<float>(columns) * GameDefines::GAME_UNIT;
    // Comes after the new width, because a shorter level may end before the present offset.
    m_objectLayerScrollRect->ScrollTo(m_objectLayerScrollRect->Offset());
    OnFillLevelObjects();
}

EditorSampleObject& MapEditor::NewMarker(std::string name) {
    EditorSampleObject& marker = *m_gameObjectPool->New<EditorSampleObject>();
    marker.Owner().name = std::move(name);
    marker.Owner().MoveToFront();
    return marker;
}

void MapEditor::AddGroundMarker(std::string name, Vec2 topLeft, float width, int lane) {
    EditorSampleObject& marker = NewMarker(std::move(name));
    marker.SetGround(m_skinGrounds[m_currentSkin]);
    marker.SetMapPos(topLeft.x, topLeft.y);
    // With its top at LaneHeight(lane), a run of ground reaches down to -1 whatever its lane. A
    // platform starts PLATFORM_DEPTH lower and so ends that much lower too.
    marker.SetSize(width, LaneHeight(lane) + 1);
    m_activeGrounds.push_back(&marker);
}

void MapEditor::OnChangeSkin() {
    RefreshSkin();
}

// The drop-down's value directly indexes m_skinGrounds. It is stored as well as applied, so that
// AddGroundMarker() paints later ground the same.
void MapEditor::RefreshSkin() {
    m_currentSkin = m_skinGroundDropDown->Value();
    for (EditorSampleObject* marker : m_activeGrounds) marker->SetGround(m_skinGrounds[m_currentSkin]);
}

void MapEditor::OnFillLevelObjects() {
    // The ground markers come from the same pool and must stay, so the object markers are switched
    // off one by one instead of clearing the pool.
    for (EditorSampleObject* marker : m_activeObjects) marker->Owner().SetActive(false);
    m_activeObjects.clear();

    std::vector<std::string> names;
    for (int i = 0; i < std::ssize(m_workingLevel.PlacementObjects); ++i) {
        const PlacementObjectInfo& placement = m_workingLevel.PlacementObjects[i];
        const std::string_view kind = EnumName(placement.ObjectType);
        EditorSampleObject& marker = NewMarker(fmt::format("{0}.{1}", kind, placement.MapX));
        // The handlers hold an index, not the placement itself, so they must be renewed whenever
        // placements are added, removed or reordered.
        marker.SetActions([this, i] { OnSelectLevelObject(i); }, [this, i] { OnDeleteLevelObject(i); });
        marker.SetObject(placement);
        m_activeObjects.push_back(&marker);
        names.push_back(fmt::format("{0} - {1}", i, kind));
    }
    m_infoText->text = PlacementRules::Summary(m_workingLevel, EstimatedJump());
    // A row may stand for an object far outside the strip's view, hence the scroll; a click on a
    // marker does without it.
    MapEditorEntry::Fill(m_objectInfoEntries, names, [this](int idx) {
        OnSelectLevelObject(idx);
        ScrollToSelected();
    });
}

// Null for NONE or an index out of range. The pointer leads into the vector: adding or erasing may
// invalidate it, and after a sort it may lead to another object.
PlacementObjectInfo* MapEditor::Selected() {
    std::vector<PlacementObjectInfo>& placements = m_workingLevel.PlacementObjects;
    return m_selectingObject >= 0 && m_selectingObject < std::ssize(placements) ? &placements[m_selectingObject]
                                                                                : nullptr;
}

void MapEditor::OnSelectLevelObject(int idx) {
    m_selectingObject = idx;
    MapEditorEntry::HighlightOnly(m_objectInfoEntries, idx);
    for (int i = 0; i < std::ssize(m_activeObjects); ++i) m_activeObjects[i]->SetHighlight(i == idx);

    const PlacementObjectInfo* placement = Selected();
    m_workingLevelObjectNameText->text = placement ? EnumName(placement->ObjectType) : "None";
    // Without a selection the fields stay empty and locked.
    for (const EditFieldEntry* field : m_objectInfos) {
        field->valueText().interactable = placement != nullptr;
        field->valueText().SetValue("");
    }
    if (!placement) return;
    m_objectInfos[MAP_X]->Show(placement->MapX);
    m_objectInfos[MAP_Y]->Show(placement->MapY);
    m_objectInfos[SIZE_X]->Show(placement->SizeX);
    m_objectInfos[SIZE_Y]->Show(placement->SizeY);
    m_objectInfos[COUNT]->Show(placement->Count);
    m_customCountText->text = PlacementRules::CountCaption(placement->ObjectType);
}

// Works out where the selected object will land before sorting, while `selected` still points at
// it. Ahead of it go smaller columns, and equal columns that already stood earlier, which matches
// a stable sort. With columns 4, 7, 4 and the third selected, one object goes ahead, so the index
// turns from 2 to 1.
void MapEditor::SortLevelObjects() {
    std::vector<PlacementObjectInfo>& placements = m_workingLevel.PlacementObjects;
    if (const PlacementObjectInfo* selected = Selected()) {
        m_selectingObject = static_cast<int>(std::ranges::count_if(placements, [&](const PlacementObjectInfo& other) {
            return other.MapX < selected->MapX || (other.MapX == selected->MapX && &other < selected);
        }));
    }
    std::ranges::stable_sort(placements, {}, &PlacementObjectInfo::MapX);
}

void MapEditor::NewLevelObject(int objectType) {
    std::optional<PlacementObjectInfo> placement = PlacementRules::NewPlacement(objectType);
    if (!placement || !RequireZone()) return;
    // The leftmost column in view, rounded down: an offset of 2.7 columns gives 2.
    placement->MapX = static_cast<int>(m_objectLayerScrollRect->Offset() / GameDefines::GAME_UNIT);
    // Selected before the sort, which then carries the selection along to the object's final
    // index.
    m_selectingObject = static_cast<int>(m_workingLevel.PlacementObjects.size());
    m_workingLevel.PlacementObjects.push_back(*placement);
    SortLevelObjects();
    OnFillLevelObjects();
    OnSelectLevelObject(m_selectingObject);
}

void MapEditor::OnDeleteLevelObject(int idx) {
    std::vector<PlacementObjectInfo>& placements = m_workingLevel.PlacementObjects;
    if (idx < 0 || idx >= std::ssize(placements)) return;
    placements.erase(placements.begin() + idx);
    OnFillLevelObjects();
    // The objects after the erased one have moved down by one, so the old index could name a
    // different object.
    OnSelectLevelObject(NONE);
}

void MapEditor::OnChangedLevelObjectInfo(int field) {
    PlacementObjectInfo* placement = Selected();
    if (!placement) return;
    const EditFieldEntry& entry = *m_objectInfos[field];
    switch (field) {
        case MAP_X:
            placement->MapX = entry.ReadInt();
            // The list is ordered by column, so this is the one field that needs a sort.
            // `placement` may point to another object afterwards.
            SortLevelObjects();
            break;
        case MAP_Y: placement->MapY = entry.ReadInt(); break;
        case SIZE_X: placement->SizeX = entry.ReadFloat(); break;
        case SIZE_Y: placement->SizeY = entry.ReadFloat(); break;
        default: PlacementRules::SetCount(*placement, entry.ReadInt());
    }
    OnFillLevelObjects();
    // Shows the fields anew, including a size that SetCount() derived from the count.
    OnSelectLevelObject(m_selectingObject);
}

void MapEditor::Update() {
    PlacementObjectInfo* placement = Selected();
    // While a text field has the focus, the arrow keys belong to it.
    if (!placement || !m_objectListLayer->IsActiveSelf() || InputField::IsAnyFocused()) return;
    const bool up = Input::WentDown(Key::Up);
    const bool down = Input::WentDown(Key::Down);
    const bool left = Input::WentDown(Key::Left);
    const bool right = Input::WentDown(Key::Right);
    if (!up && !down && !left && !right) return;

    // Each arrow of the frame counts, in this order; one that cannot move the object still brings the view to it.
    const int lastColumn = static_cast<int>(m_workingLevel.HeightMap.size()) - END_MARGIN;
    const int column = placement->MapX;
    if (up && placement->MapY == 0) placement->MapY = 1;
    if (down && placement->MapY >= 1) --placement->MapY;
    // Left and right in the same frame cancel out, except at an end: at column 0 left does nothing
    // and right still leads to 1.
    if (left && placement->MapX >= 1) --placement->MapX;
    if (right && placement->MapX < lastColumn) ++placement->MapX;
    if (placement->MapX != column) SortLevelObjects();
    OnFillLevelObjects();
    OnSelectLevelObject(m_selectingObject);
    ScrollToSelected();
}

// Needs a selected object. The view stays put while the object's left edge is inside it, and
// otherwise centres on that edge: with a width of 1000 and an offset of 0, an x of 1200 scrolls to
// 700.
void MapEditor::ScrollToSelected() {
    ScrollView& view = *m_objectLayerScrollRect;
    const float x = static_cast<float>(Selected()->MapX) * GameDefines::GAME_UNIT;
    const float width = view.Owner().LocalRect().Width();
    if (x < view.Offset() || x > view.Offset() + width) view.ScrollTo(x - width / 2);
}
