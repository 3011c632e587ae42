#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/defines/GameDefines.h"
#include "world/editor/LevelFolder.h"
#include "world/editor/MapEditorEntry.h"

namespace engine {
class Dropdown;
class ScrollView;
struct Picture;
}  // namespace engine
class DataConfigMrg;
class EditFieldEntry;
class EditorSampleObject;
class GameObjectPool;

/// The designers' tool for level files. It edits one working level, which is a copy of a stored one or comes from the
/// generator. MapEditor.cpp has the zones, the levels and the generator; MapEditorStrip.cpp the preview and the
/// objects.
class MapEditor : public engine::Component {
public:
    // The editor's estimate of the run's speed, in columns a second.
    static constexpr float BASE_SPEED = 3;
    static constexpr float MAX_DELTA_SPEED = 6.5F;
    static constexpr float DELTA_SPEED = 4.3F;
    static constexpr float DEPA_SPEED = 1.8F;
    /// As an index: no zone, level or object.
    static constexpr int NONE = -1;

    LevelFolder folder{GameDefines::LEVEL_WORKING_DIR};

    static void Describe(engine::TypeInfo& type);
    const LevelConfig& workingLevel() const { return m_workingLevel; }

    void OnChangeTab(int tab);
    /// `NONE` goes back to the list of zones.
    void OnChangedZone(int idx);
    void OnChangedTunnel();
    void OnChangedPotion();
    void OnChangedVersion();
    void OnChangeSkin();
    /// An index that names no level keeps the ground and the objects, as version "a".
    void OnSelectZoneLevel(int idx);
    void OnGenerateMap();
    void OnSaveLevel();

    /// Adds the object of the button 0 to 6 at the left edge of the view, and selects it.
    void NewLevelObject(int objectType);
    void OnSelectLevelObject(int idx);
    void OnDeleteLevelObject(int idx);

private:
    using Fields = std::vector<EditFieldEntry*>;
    /// The order of `m_objectInfos`.
    enum ObjectField { MAP_X, MAP_Y, SIZE_X, SIZE_Y, COUNT };

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FillDropdowns();
    void FillZones();
    void WireFields(const Fields& fields, void (MapEditor::*onEdited)(int));

    /// Null while none is chosen.
    ZoneParam* Zone() const;
    /// The same, and asks for one when there is none.
    ZoneParam* RequireZone() const;
    int GetNumberActiveMaps() const;
    /// The widest hole that the horde jumps at the working level's key, in columns.
    int EstimatedJump() const;
    /// The index of the stored level with the working level's key and version, or `NONE`.
    int FindStoredLevel() const;
    void OnChangedFieldValue(int column);
    void OnChangedTunnelParamValue(int column);
    void OnRefreshLevelList();
    void ShowParameters() const;
    void Tell(std::string message, bool isProblem = false) const;

    /// Null while none is selected.
    PlacementObjectInfo* Selected();
    void OnChangedLevelObjectInfo(int field);
    /// By column. The selection stays on its object.
    void SortLevelObjects();
    void OnFillWorkingLevel();
    void OnFillLevelObjects();
    EditorSampleObject& NewMarker(std::string name);
    void AddGroundMarker(std::string name, engine::Vec2 topLeft, float width, int lane);
    void RefreshSkin();
    void ScrollToSelected();

    MapEditorEntry::List m_zonesEntries;
    MapEditorEntry::List m_levelsEntries;
    MapEditorEntry::List m_objectInfoEntries;
    Fields m_fieldEntries;
    Fields m_tunnelParamEntries;
    Fields m_objectInfos;
    EditFieldEntry* m_potionsField = nullptr;
    EditFieldEntry* m_tunnelsField = nullptr;
    engine::Dropdown* m_levelVersionDropDown = nullptr;
    engine::Dropdown* m_skinGroundDropDown = nullptr;
    engine::Text* m_unlockedZoneText = nullptr;
    engine::Text* m_zoneNameText = nullptr;
    engine::Text* m_infoText = nullptr;
    engine::Text* m_customCountText = nullptr;
    engine::Text* m_workingLevelObjectNameText = nullptr;
    engine::Text* m_messageText = nullptr;
    GameObjectPool* m_gameObjectPool = nullptr;
    engine::Object* m_objectsRect = nullptr;
    engine::ScrollView* m_objectLayerScrollRect = nullptr;
    std::vector<engine::Object*> m_tabLayers;
    std::vector<engine::Button*> m_tabsButton;
    engine::Object* m_zoneListLayer = nullptr;
    engine::Object* m_levelListLayer = nullptr;
    engine::Object* m_objectListLayer = nullptr;

    /// The editor changes its tables in memory, so that the generator sees them, and has them read anew when it ends.
    engine::Weak<DataConfigMrg> m_config;
    std::vector<ZoneParam>* m_zoneParams = nullptr;
    std::vector<LevelConfig> m_zoneLevels;
    LevelConfig m_workingLevel;
    int m_selectingObject = NONE;
    std::vector<EditorSampleObject*> m_activeGrounds;
    std::vector<EditorSampleObject*> m_activeObjects;
    std::vector<const engine::Picture*> m_skinGrounds;
    int m_currentSkin = 0;
    int m_potions = 100;
};
