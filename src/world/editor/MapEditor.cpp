/*
 * Runs the zone, level and generator panels around one m_workingLevel. Choosing a zone reads its
 * files into m_zoneLevels, choosing a level copies one of them into the working level, and
 * generating replaces its ground and objects. Saving writes the working level to disk and copies
 * it back into the list. Parameter edits go straight into the tables of DataConfigMrg, which
 * OnDestroy has loaded again. Start has to build the lists and fields before it calls the change
 * handlers, because these already use them.
 */
#include "world/editor/MapEditor.h"

#include <limits>

#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/pools/GameObjectPool.h"
#include "foundation/sprites/SpriteResourceManager.h"
#include "shell/widgets/UIHelper.h"
#include "world/editor/EditFieldEntry.h"
#include "world/levels/ZoneSpawnHelper.h"

using namespace engine;

namespace {

constexpr std::string_view TRANSITION_ID = "TRANSITION_GROUND";
constexpr int TRANSITION_COLUMNS = 16;
constexpr int FEWEST_ACTIVE_MAPS = 3;
/// The speed gains `DELTA_SPEED` over this many keys.
constexpr float KEYS_PER_DELTA = 11;

/// A column of a table that the designer can change.
template <class Row>
struct Parameter {
    std::string_view label;
    // A pointer to the column, so that ShowRow and StoreField work for the rows of either table.
    int Row::*member;
    /// Either way from 0. The generator's time and memory grow with its numbers.
    int limit = 100;
};

// A row's place here is also the index of its input field and the `column` that the edit handler
// receives. PotionRequire may take nearly the whole int range; the others keep the limit of 100.
constexpr auto ZONE_PARAMETERS = std::to_array<Parameter<ZoneParam>>({
    {"PotionRequire", &ZoneParam::PotionRequire, std::numeric_limits<int>::max()},
    {"ShortJump", &ZoneParam::ShortJump},
    {"MediumJump", &ZoneParam::MediumJump},
    {"LongJump", &ZoneParam::LongJump},
    {"ImposibleJump", &ZoneParam::ImposibleJump},
    {"SwitchLane", &ZoneParam::SwitchLane},
    {"MoveGround", &ZoneParam::MoveGround},
});

constexpr auto TUNNEL_PARAMETERS = std::to_array<Parameter<TunnelParam>>({
    {"CoinGroup", &TunnelParam::CoinGroup},
    {"NumHumanGroup", &TunnelParam::NumHumanGroup},
    {"MinSizeHuman", &TunnelParam::MinSizeHuman},
    {"MaxSizeHuman", &TunnelParam::MaxSizeHuman},
    {"NumVehicles", &TunnelParam::NumVehicles},
    {"MinVehicleSize", &TunnelParam::MinVehicleSize},
    {"MaxVehicleSize", &TunnelParam::MaxVehicleSize},
    {"NumBombGroup", &TunnelParam::NumBombGroup},
    {"MinBombSize", &TunnelParam::MinBombSize},
    {"MaxBombSize", &TunnelParam::MaxBombSize},
    {"MaxCarRace", &TunnelParam::MaxCarRace},
    {"MaxPlaneRace", &TunnelParam::MaxPlaneRace},
    {"BonusRate", &TunnelParam::BonusRate},
});

void LabelFields(std::vector<EditFieldEntry*>& fields, const auto& parameters) {
    // Gives the list one field per parameter, which ShowRow and the edit handlers rely on when
    // they index it.
    UIHelper::ResizeListEntries(fields, static_cast<int>(parameters.size()));
    for (size_t i = 0; i < parameters.size(); ++i) fields[i]->nameText().text = parameters[i].label;
}

void ShowRow(const std::vector<EditFieldEntry*>& fields, const auto& parameters, const auto& row) {
    for (size_t i = 0; i < parameters.size(); ++i) fields[i]->Show(row.*parameters[i].member);
}

/// Answers why the field's number was refused, or an empty text.
template <class Row>
std::string StoreField(const EditFieldEntry& field, const Parameter<Row>& parameter, Row& row) {
    // A refused number leaves the row alone, and the field goes back to the stored value. With a
    // limit of 100, -100 is taken and 150 is refused; a text that is no number counts as 0.
    const int value = field.ReadInt();
    const bool fits = value >= -parameter.limit && value <= parameter.limit;
    if (fits) row.*parameter.member = value;
    field.Show(row.*parameter.member);
    return fits ? "" : fmt::format("{0} must lie between -{1} and {1}", parameter.label, parameter.limit);
}

}  // namespace

void MapEditor::Describe(TypeInfo& type) {
    using Self = MapEditor;
    Component::Describe(type);
    type.Field("m_zonesEntries", &Self::m_zonesEntries).Field("m_zoneListLayer", &Self::m_zoneListLayer);
    type.Field("m_levelsEntries", &Self::m_levelsEntries).Field("m_levelListLayer", &Self::m_levelListLayer);
    type.Field("m_objectInfoEntries", &Self::m_objectInfoEntries).Field("m_objectListLayer", &Self::m_objectListLayer);
    type.Field("m_fieldEntries", &Self::m_fieldEntries).Field("m_tunnelParamEntries", &Self::m_tunnelParamEntries);
    type.Field("m_objectInfos", &Self::m_objectInfos).Field("m_customCountText", &Self::m_customCountText);
    type.Field("m_potionsField", &Self::m_potionsField).Field("m_tunnelsField", &Self::m_tunnelsField);
    type.Field("m_levelVersionDropDown", &Self::m_levelVersionDropDown);
    type.Field("m_skinGroundDropDown", &Self::m_skinGroundDropDown);
    type.Field("m_unlockedZoneText", &Self::m_unlockedZoneText).Field("m_zoneNameText", &Self::m_zoneNameText);
    type.Field("m_infoText", &Self::m_infoText).Field("m_messageText", &Self::m_messageText);
    type.Field("m_workingLevelObjectNameText", &Self::m_workingLevelObjectNameText);
    type.Field("m_gameObjectPool", &Self::m_gameObjectPool).Field("m_objectsRect", &Self::m_objectsRect);
    type.Field("m_objectLayerScrollRect", &Self::m_objectLayerScrollRect);
    type.Field("m_tabLayers", &Self::m_tabLayers).Field("m_tabsButton", &Self::m_tabsButton);

    // OnChangedVersion is not among these names, because FillDropdowns subscribes it in code.
    type.Handler("OnChangeTab", &Self::OnChangeTab).Handler("OnChangedZone", &Self::OnChangedZone);
    type.Handler("OnChangedTunnel", &Self::OnChangedTunnel).Handler("OnChangedPotion", &Self::OnChangedPotion);
    type.Handler("OnSaveLevel", &Self::OnSaveLevel).Handler("OnGenerateMap", &Self::OnGenerateMap);
    type.Handler("NewLevelObject", &Self::NewLevelObject).Handler("OnChangeSkin", &Self::OnChangeSkin);
}

void MapEditor::Start() {
    m_config = DataConfigMrg::Instance();
    m_gameObjectPool->SerDefaultHolder(m_objectsRect);
    FillDropdowns();
    FillZones();
    LabelFields(m_fieldEntries, ZONE_PARAMETERS);
    LabelFields(m_tunnelParamEntries, TUNNEL_PARAMETERS);
    // Wiring comes after LabelFields, which sets how many fields there are; a field added later
    // would have no listener.
    WireFields(m_fieldEntries, &MapEditor::OnChangedFieldValue);
    WireFields(m_tunnelParamEntries, &MapEditor::OnChangedTunnelParamValue);
    WireFields(m_objectInfos, &MapEditor::OnChangedLevelObjectInfo);
    // OnChangedPotion reads the number back from the field, so the default of 100 has to be shown
    // there first.
    m_potionsField->Show(m_potions);

    OnChangedPotion();
    OnChangedZone(NONE);
    OnChangeTab(0);
    // OnChangedZone has just shown the current key in its field, so this finds no change and only
    // refreshes the parameters.
    OnChangedTunnel();
    OnFillWorkingLevel();
    OnSelectLevelObject(NONE);
}

void MapEditor::OnDestroy() {
    // The reference is weak, since the config may be gone before the editor is. Loading again also
    // drops the zone that FillZones appended.
    if (m_config) m_config->Init();
}

void MapEditor::FillDropdowns() {
    m_skinGrounds = SpriteResourceManager::GetSprites("ground_tiles/");
    // OnChangedZone goes back to skin 0, so there has to be at least one picture.
    if (m_skinGrounds.empty()) throw Error("there is no picture in sprites/ground_tiles/");
    std::vector<std::string> skins;
    for (const Picture* skin : m_skinGrounds) skins.push_back(std::filesystem::path(skin->name).filename());
    m_skinGroundDropDown->SetOptions(std::move(skins));

    std::vector<std::string> versions;
    // Option 0 is 'a', option 1 is 'b' and so on up to 'y'. OnChangedVersion and OnSelectZoneLevel
    // convert by this order, so it must have no gaps.
    for (char letter = LevelFolder::FIRST_VERSION; letter <= LevelFolder::LAST_VERSION; ++letter) {
        versions.emplace_back(1, letter);
    }
    m_levelVersionDropDown->SetOptions(std::move(versions));
    m_levelVersionDropDown->onValueChanged.Add(this, &MapEditor::OnChangedVersion);
}

void MapEditor::FillZones() {
    m_zoneParams = &m_config->EditZoneParams();
    // Appended last, so the zones before it keep the indexes that level files store. It also
    // happens before any pointer from Zone() is in use, as growing the vector can move its rows. A
    // PotionRequire of -1 counts as unlocked even with 0 potions.
    m_zoneParams->push_back({.Id = std::string(TRANSITION_ID),
                             .Name = "Transition Ground",
                             .PotionRequire = -1,
                             .ShortJump = 5,
                             .MediumJump = 3,
                             .LongJump = 1});
    std::vector<std::string> names;
    for (const ZoneParam& zone : *m_zoneParams) names.push_back(zone.Name);
    MapEditorEntry::Fill(m_zonesEntries, names, [this](int idx) { OnChangedZone(idx); });
}

void MapEditor::WireFields(const Fields& fields, void (MapEditor::*onEdited)(int)) {
    // The lambda copies `i`, so each field reports its own column.
    for (int i = 0; i < std::ssize(fields); ++i) {
        fields[i]->valueText().onEndEdit.Add(this, [this, onEdited, i] { (this->*onEdited)(i); });
    }
}

ZoneParam* MapEditor::Zone() const {
    // Checked on each call, so NONE or an index past the table gives null instead of a wrong row.
    const int idx = m_workingLevel.ZoneIdx;
    return idx >= 0 && idx < std::ssize(*m_zoneParams) ? &(*m_zoneParams)[idx] : nullptr;
}

ZoneParam* MapEditor::RequireZone() const {
    if (!Zone()) Tell("Choose a zone first", /*isProblem=*/true);
    return Zone();
}

int MapEditor::GetNumberActiveMaps() const {
    const auto unlocked = [this](const ZoneParam& zone) { return zone.PotionRequire <= m_potions; };
    // With 100 potions, zones that require -1, 0, 50, 80 and 200 give 4; with -5 potions none
    // would count, and the result is still 3.
    return std::max(FEWEST_ACTIVE_MAPS, static_cast<int>(std::ranges::count_if(*m_zoneParams, unlocked)));
}

int MapEditor::EstimatedJump() const {
    // Key 11 gives a gain of 4.3, so 7.3 in all, rounded up to 8. From key 17 on the gain is
    // capped at 6.5, and the result stays at 10.
    const float gain = static_cast<float>(m_workingLevel.TunnelIdx) * DELTA_SPEED / KEYS_PER_DELTA;
    return static_cast<int>(std::ceil(std::min(MAX_DELTA_SPEED, gain) + BASE_SPEED));
}

int MapEditor::FindStoredLevel() const {
    // The zone needs no comparing, because m_zoneLevels holds the chosen zone's levels only. If
    // two entries share key and version, the first one wins.
    const auto found = std::ranges::find_if(m_zoneLevels, [this](const LevelConfig& level) {
        return level.TunnelIdx == m_workingLevel.TunnelIdx && level.Version == m_workingLevel.Version;
    });
    return found == m_zoneLevels.end() ? NONE : static_cast<int>(found - m_zoneLevels.begin());
}

void MapEditor::OnChangeTab(int tab) {
    for (int i = 0; i < std::ssize(m_tabLayers); ++i) {
        // The open tab's button is locked. Each layer needs a button at the same index, with a
        // child called "on".
        m_tabsButton[i]->interactable = i != tab;
        m_tabsButton[i]->Owner().At("on").SetActive(i == tab);
        m_tabLayers[i]->SetActive(i == tab);
    }
}

void MapEditor::OnChangedPotion() {
    m_potions = m_potionsField->ReadInt();
    m_unlockedZoneText->text = fmt::format("/{0}", GetNumberActiveMaps());
}

void MapEditor::OnChangedZone(int idx) {
    m_workingLevel.ZoneIdx = idx;
    for (int i = 0; i < std::ssize(m_zonesEntries); ++i) m_zonesEntries[i]->button().interactable = i != idx;
    const ZoneParam* zone = Zone();
    m_zoneListLayer->SetActive(!zone);
    m_levelListLayer->SetActive(zone);
    m_objectListLayer->SetActive(zone);
    // Emptied before the early return, so that no level of the former zone can be found while none
    // is chosen.
    m_zoneLevels.clear();
    Tell("");
    if (!zone) {
        ShowParameters();
        return;
    }

    // A zone without levels starts at key 0; otherwise the first stored level is loaded below.
    m_workingLevel.TunnelIdx = 0;
    m_skinGroundDropDown->SetValue(0);
    RefreshSkin();
    m_zoneLevels = folder.Read(*zone, static_cast<int>(m_zoneParams->size()));
    OnRefreshLevelList();
    OnSelectZoneLevel(0);
}

void MapEditor::OnChangedTunnel() {
    const int key = m_tunnelsField->ReadInt();
    // Merely leaving the field must not replace unsaved work by the stored level.
    if (std::exchange(m_workingLevel.TunnelIdx, key) == key) {
        ShowParameters();
    } else {
        OnSelectZoneLevel(FindStoredLevel());
    }
}

void MapEditor::OnChangedVersion() {
    m_workingLevel.Version = static_cast<char>(LevelFolder::FIRST_VERSION + m_levelVersionDropDown->Value());
}

void MapEditor::OnRefreshLevelList() {
    if (!Zone()) return;
    std::vector<std::string> names;
    for (const LevelConfig& level : m_zoneLevels) {
        // ZoneIdx can index the table directly, since LevelFolder::Read has left out levels with
        // an index outside it.
        names.push_back(
            fmt::format("{0} - {1} - {2}", (*m_zoneParams)[level.ZoneIdx].Name, level.TunnelIdx, level.Version));
    }
    MapEditorEntry::Fill(m_levelsEntries, names, [this](int idx) { OnSelectZoneLevel(idx); });
}

void MapEditor::OnSelectZoneLevel(int idx) {
    MapEditorEntry::HighlightOnly(m_levelsEntries, idx);
    // The default for an index that names no level; otherwise CopyFrom runs after it.
    m_workingLevel.Version = LevelFolder::FIRST_VERSION;
    if (idx >= 0 && idx < std::ssize(m_zoneLevels)) {
        m_workingLevel.CopyFrom(m_zoneLevels[idx]);
        SortLevelObjects();
        OnFillWorkingLevel();
        // The old selection was an index into the previous level's objects, so it cannot be kept.
        OnSelectLevelObject(NONE);
    }
    m_levelVersionDropDown->SetValue(m_workingLevel.Version - LevelFolder::FIRST_VERSION);
    ShowParameters();
}

void MapEditor::ShowParameters() const {
    const ZoneParam* zone = Zone();
    m_zoneNameText->text = zone ? zone->Name : "Choose a zone";
    // Without a zone, the fields show the values of a default row.
    ShowRow(m_fieldEntries, ZONE_PARAMETERS, zone ? *zone : ZoneParam{});
    m_tunnelsField->Show(m_workingLevel.TunnelIdx);
    ShowRow(m_tunnelParamEntries, TUNNEL_PARAMETERS, m_config->GetTunnelParam(m_workingLevel.TunnelIdx));
}

void MapEditor::OnChangedFieldValue(int column) {
    if (ZoneParam* zone = RequireZone()) {
        // An accepted number yields an empty text, which also clears an earlier complaint; the
        // alarm colour then has nothing to colour.
        Tell(StoreField(*m_fieldEntries[column], ZONE_PARAMETERS[column], *zone), /*isProblem=*/true);
    }
}

void MapEditor::OnChangedTunnelParamValue(int column) {
    // Asks for no zone, because these rows are found by the key alone.
    TunnelParam& row = m_config->EditTunnelParam(m_workingLevel.TunnelIdx);
    Tell(StoreField(*m_tunnelParamEntries[column], TUNNEL_PARAMETERS[column], row), /*isProblem=*/true);
}

void MapEditor::OnGenerateMap() {
    const ZoneParam* zone = RequireZone();
    if (!zone) return;
    std::vector<int> heights = ZoneSpawnHelper::RandomZoneMap(*zone, 0, EstimatedJump());
    // The transition ground is always 16 columns long: a longer map is cut, a shorter one is
    // filled up with height 0. This comes before the next two steps, so that the height map and
    // the objects are made from the same columns.
    if (zone->Id == TRANSITION_ID) heights.resize(TRANSITION_COLUMNS, 0);
    m_workingLevel.SetHeightMap(heights);
    m_workingLevel.PlacementObjects = ZoneSpawnHelper::RandomObjects(heights, m_workingLevel.TunnelIdx);
    OnFillWorkingLevel();
    OnSelectLevelObject(NONE);
}

void MapEditor::OnSaveLevel() {
    const ZoneParam* zone = RequireZone();
    if (!zone) return;
    // On failure the list stays untouched, so it does not show a level that was not written.
    if (const auto failure = folder.Write(*zone, m_workingLevel)) {
        Tell("Not saved: " + *failure, /*isProblem=*/true);
        return;
    }
    // An unplayable level is saved all the same, so unfinished work can be kept; only the message
    // changes, to a warning in the alarm colour.
    const bool isPlayable = m_workingLevel.IsPlayable();
    Tell(fmt::format("Saved {}{}", LevelFolder::FileName(*zone, m_workingLevel),
                     isPlayable ? "" : ", but the game will not play it: check its length and its objects' numbers"),
         !isPlayable);

    // An entry with the same key and version is overwritten in place, and its caption stays right.
    // A new one goes to the end of the list, out of order until the zone is read again, and needs
    // the captions rebuilt.
    if (const int stored = FindStoredLevel(); stored != NONE) {
        m_zoneLevels[stored].CopyFrom(m_workingLevel);
    } else {
        m_zoneLevels.emplace_back().CopyFrom(m_workingLevel);
        OnRefreshLevelList();
    }
    // Looked up again, because a level that was just added had no index before.
    MapEditorEntry::HighlightOnly(m_levelsEntries, FindStoredLevel());
}

void MapEditor::Tell(std::string message, bool isProblem) const {
    constexpr Color ALARM = Color::Hex(0xffd23f);
    m_messageText->text = std::move(message);
    m_messageText->color = isProblem ? ALARM : Color{};
}
